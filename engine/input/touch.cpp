/*
 * Only view points are stored; each call converts them through the current director, so no
 * converted location is cached.
 */
#include "engine/input/touch.h"

#include "engine/director/director.h"

namespace reef {

Vec2 Touch::getLocation() const { return Director::getInstance()->convertToGL(view_); }
Vec2 Touch::getPreviousLocation() const { return Director::getInstance()->convertToGL(prevView_); }
Vec2 Touch::getStartLocation() const { return Director::getInstance()->convertToGL(startView_); }

}  // namespace reef
