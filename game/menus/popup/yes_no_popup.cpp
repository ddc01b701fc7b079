/*
 * Asks the exit question over a frozen activity and carries out the answer. The scene is built in
 * init, but the freeze waits for PauseMethod, which the opener calls once the popup has been added
 * to its parent, because the nodes to pause are found through getParent. A tap on either button
 * blocks further touches and starts a short delay that ends in answerYes or answerNo. Both lift
 * the freeze; Yes then replaces the scene, while No takes the popup out of the tree. The global
 * MoreBTNExit points at the popup's own more-apps button while it is up.
 */
#include "game/menus/popup/yes_no_popup.h"

#include "engine/actions/containers.h"
#include "engine/actions/instants.h"
#include "engine/actions/intervals.h"
#include "engine/director/director.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "game/frame/globals.h"
#include "game/frame/scale.h"
#include "game/frame/screen_images.h"
#include "game/frame/screen_table.h"
#include "game/bridge/demo_class.h"
#include "game/bridge/google_analytics.h"
#include "game/common/effects.h"
#include "game/menus/moreapps/more_app_btn_common.h"
#include "game/menus/popup/yes_no_popup_layout.h"

using namespace reef;

namespace {

// The label is a child of the button, centred by half the button's content size, so it follows the
// button when update places it.
Sprite* addButton(Node* container, const popup::Row& row, const popup::ButtonText& text) {
    Sprite* b = layout::addSprite(row, container);
    Ptr<Label> l = Label::createWithTTF(text.text, popup::kFont, text.size);
    const Size cs = b->getContentSize();
    l->setPosition(cs.width / 2, cs.height / 2);
    l->enableOutline(Color4B{0, 0, 0, 255}, text.outline);
    l->setGlobalZOrder(popup::kGlobalZ);
    b->addChild(l.get(), text.z);
    return b;
}

}  // namespace

Ptr<YES_NO_Popup> YES_NO_Popup::create() { return createScreen<YES_NO_Popup>(); }

Ptr<Scene> YES_NO_Popup::createScene() { return createScreenSceneOf<YES_NO_Popup>("YES_NO_Popup"); }

// Usually onExit has already done this; a second call finds p_.moreApps null and changes nothing.
YES_NO_Popup::~YES_NO_Popup() { forgetMoreButton(); }

bool YES_NO_Popup::init() {
    if (!ScreenLayer::init()) return false;
    announce("YES_NO_Popup");

    GoogleAnalytics::sendScreen(popup::kAnalyticsName);
    demoClass::AISPromotion_ShowHomeScreenPopup(false);
    demoClass::AISPromotion_HideMoreButton();
    // Paired with Hide_Small_Ad in both answers.
    demoClass::Show_Small_Ad();

    // A 1024 x 768 window puts the dim at (512, 384) with the container at scale 1; 768 x 1024
    // puts it at (384, 552) with scale 1.2. A square window counts as landscape.
    const popup::Frame frame = popup::frameFor(Director::getInstance()->getWinSize());

    popup::Row dim = popup::kDim;
    dim.x = frame.dim.x;
    dim.y = frame.dim.y;
    p_.dim = layout::addSprite(dim, this);
    // The copies are children of the dim, so their centre is half its content size, not the
    // frame's point.
    popup::Row copy = popup::kDimCopy;
    copy.x = p_.dim->getContentSize().width / 2;
    copy.y = p_.dim->getContentSize().height / 2;
    for (int i = 0; i < popup::kDimCopies; ++i) layout::addSprite(copy, p_.dim);

    // Board, buttons and question share this layer, so the frame's offset and scale reach them
    // together.
    Ptr<Layer> c = Layer::create();
    if (!c) return false;
    c->setPosition(frame.container);
    c->setScale(frame.containerScale);
    addChild(c.get());
    p_.container = c.get();

    p_.board = layout::addSprite(popup::kBoard, p_.container);
    p_.yes = addButton(p_.container, popup::kYes, popup::kYesText);
    p_.no = addButton(p_.container, popup::kNo, popup::kNoText);

    const popup::QuestionText& q = popup::kQuestion;
    Ptr<Label> question = Label::createWithTTF(q.text, popup::kFont, q.size, q.box, TextHAlign::Center, TextVAlign::Center);
    question->setPosition(designPoint(q.design.x, q.design.y));
    question->setGlobalZOrder(popup::kGlobalZ);
    p_.container->addChild(question.get(), q.z);

    // Our build turns input on; remember how the activity had it.
    s_.dispatcherWasOn = Director::getInstance()->dispatcher().isEnabled();

    Wiring w;
    w.enableKeyBackAfterOneSecond = true;
    w.swallowTouches = true;  // nothing beneath gets a touch while we ask
    w.perFrameUpdate = true;
    wireInput(w);
    return true;
}

// Keeps no record of earlier states: a resume pass also wakes nodes that were paused before the
// freeze.
void YES_NO_Popup::pauseRecursive(Node* node, bool pause) {
    if (!node) return;
    if (pause) node->pause();
    else node->resume();
    for (const Ptr<Node>& child : node->getChildren()) pauseRecursive(child.get(), pause);
}

// Parent is the panel and grandparent the activity, so the first pass reaches the popup too;
// PauseMethod has to wake it afterwards.
void YES_NO_Popup::PauseAllActivity() {
    Node* parent = getParent();
    if (!parent) return;
    if (Node* activity = parent->getParent()) pauseRecursive(activity, true);
    pauseRecursive(parent, true);
}

void YES_NO_Popup::ResumeAllActivity() {
    Node* parent = getParent();
    if (!parent) return;
    if (Node* activity = parent->getParent()) pauseRecursive(activity, false);
    else pauseRecursive(parent, false);
}

void YES_NO_Popup::PauseMethod() {
    PauseAllActivity();
    if (Node* parent = getParent()) parent->pause();
    // Our own listeners, timers and update wake again; our children stay
    // paused but still run the actions we start on them.
    resume();

    // Created after the freeze pass, so that pass never touches it. If creation fails, the freeze
    // stands and MoreBTNExit is left alone.
    Ptr<MoreAppBTNCommon> more = MoreAppBTNCommon::create();
    if (!more || !p_.container) return;
    MoreBTNExit = more.get();
    p_.moreApps = more.get();
    p_.container->addChild(more.get(), popup::kMoreAppsZ);
    if (Sprite* b = more->button()) {
        b->setPosition(popup::kMoreAppsAt);
        b->setGlobalZOrder(popup::kGlobalZ);
    }
}

// Needs the popup still in the tree, so answerNo calls it before removeFromParent.
void YES_NO_Popup::ResumeMethod() {
    ResumeAllActivity();
    if (Node* parent = getParent()) parent->resume();
}

// Runs every frame because the more-apps button can change visibility while the question is up.
// With both scales at 1, No sits at x 887 beside a visible button and at 887 + 140 = 1027 without
// one.
void YES_NO_Popup::update(float) {
    if (!p_.yes || !p_.no) return;
    const Sprite* more = p_.moreApps ? p_.moreApps->button() : nullptr;
    p_.yes->setPosition(layout::at(popup::kYes));
    if (more && more->isVisible()) {
        p_.no->setPosition(layout::at(popup::kNo));
    } else {
        // Shifted before rounding, as it always was.
        p_.no->setPosition(float(popup::kNo.x * ScaleX() + popup::kNoShiftWithoutMoreApps),
                         float(popup::kNo.y * ScaleY()));
    }
}

bool YES_NO_Popup::onTouchBegan(Touch* t, Event*) {
    touchPoint(t);
    if (!p_.container || !p_.yes || !p_.no) return true;
    // The buttons live in the container, which may be moved and scaled.
    const Vec2 world = Director::getInstance()->convertToGL(t->getLocationInView());
    // In landscape the container sits 20 lower, so a touch at world (745, 500) becomes (745, 520)
    // here, the space the bounding boxes are in.
    const Vec2 p = p_.container->convertToNodeSpace(world);
    // A button still playing its tap effect ignores a new press.
    if (p_.yes->getBoundingBox().containsPoint(p) && p_.yes->getNumberOfRunningActions() == 0) {
        TapEffect(p_.yes);
        playEffect(popup::kTapSound);
        // Keeps a second answer from starting during the delay; the answer itself enables touch
        // again.
        DisableTouch();
        prepareImagesFor(ScreenId::LevelSelection);  // decoded while the answer settles
        p_.dim->runAction(Sequence::create({DelayTime::create(popup::kAnswerDelay), CallFunc::create([this] { answerYes(); })}));
    } else if (p_.no->getBoundingBox().containsPoint(p) && p_.no->getNumberOfRunningActions() == 0) {
        TapEffect(p_.no);
        playEffect(popup::kTapSound);
        DisableTouch();
        p_.dim->runAction(Sequence::create({DelayTime::create(popup::kAnswerDelay), CallFunc::create([this] { answerNo(); })}));
    }
    // Claims the touch even when it misses both buttons, so swallowing keeps it from the activity.
    return true;
}

void YES_NO_Popup::onTouchMoved(Touch* t, Event*) { touchPoint(t); }

void YES_NO_Popup::onTouchEnded(Touch* t, Event*) { touchPoint(t); }

// Unlike answerNo, leaves the dispatcher switch alone, as the scene is about to be replaced. The
// change comes 0.4 + 0.1 = 0.5 s after the tap; if the next scene can't be created, the current
// one stays.
void YES_NO_Popup::answerYes() {
    if (touchListener_) touchListener_->setSwallowTouches(false);
    EnableTouch();
    ResumeMethod();
    demoClass::Hide_Small_Ad();
    demoClass::Show_Banner();
    demoClass::ShowFullScreenAd();
    runAction(Sequence::create({DelayTime::create(popup::kLeaveDelay), CallFunc::create([] {
                                    if (Ptr<Scene> next = createScreenScene(ScreenId::LevelSelection))
                                        Director::getInstance()->replaceScene(next.get());
                                })}));
}

void YES_NO_Popup::answerNo() {
    demoClass::Hide_Small_Ad();
    demoClass::Show_Banner();
    if (touchListener_) touchListener_->setSwallowTouches(false);
    EnableTouch();
    ResumeMethod();
    // Our build switched input on; a swim or a drink beneath may have had
    // it off, and it must stay off until that ends.
    Director::getInstance()->dispatcher().setEnabled(s_.dispatcherWasOn);
    // Last: this may release us (leaving also forgets MoreBTNExit).
    removeFromParent();
}

void YES_NO_Popup::onExit() {
    // Whether closed by "No" or left with the scene: the global must not
    // point at a button that is about to go.
    forgetMoreButton();
    ScreenLayer::onExit();
}

// Clears the global only while it still points at our button, so a pointer stored by someone else
// survives.
void YES_NO_Popup::forgetMoreButton() {
    if (p_.moreApps && MoreBTNExit == p_.moreApps) MoreBTNExit = nullptr;
    p_.moreApps = nullptr;
}
