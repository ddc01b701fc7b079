/*
 * Runs an inner action along a curve by changing the time it is sought to. Ease::seek turns time
 * into progress, using the length read once at construction, bends it through easeValue and scales
 * it back to the inner action's time. The wrapper keeps no progress between steps, so start only
 * has to pass the target on before the first seek. With no inner action, the length is 0 and
 * seeking does nothing.
 */
#include "engine/actions/eases.h"

#include <cmath>
#include <numbers>

namespace reef {

namespace {
constexpr double kBack = 1.70158;

// Four parabola arcs that join without a step: at t = 1/2.75 the first reaches 1 and the second
// also gives 0.25 + 0.75 = 1. The last arc ends at 0.015625 + 0.984375 = 1.
double bounceOut(double t) {
    if (t < 1 / 2.75) return 7.5625 * t * t;
    if (t < 2 / 2.75) { t -= 1.5 / 2.75; return 7.5625 * t * t + 0.75; }
    if (t < 2.5 / 2.75) { t -= 2.25 / 2.75; return 7.5625 * t * t + 0.9375; }
    t -= 2.625 / 2.75;
    return 7.5625 * t * t + 0.984375;
}
}  // namespace

double easeValue(EaseKind kind, double t, double param) {
    constexpr double pi = std::numbers::pi;
    switch (kind) {
        case EaseKind::In: return std::pow(t, param > 0 ? param : 2);
        case EaseKind::Out: return std::pow(t, 1.0 / (param > 0 ? param : 2));
        case EaseKind::InOut: {
            double r = param > 0 ? param : 2;
            t *= 2;
            // The halves meet at 0.5. With rate 2, progress 0.75 doubles to 1.5 and gives 1 - 0.5
            // * 0.25 = 0.875.
            return t < 1 ? 0.5 * std::pow(t, r) : 1.0 - 0.5 * std::pow(2 - t, r);
        }
        case EaseKind::SineIn: return 1 - std::cos(t * pi / 2);
        case EaseKind::SineOut: return std::sin(t * pi / 2);
        case EaseKind::SineInOut: return -0.5 * (std::cos(pi * t) - 1);
        // The power alone would give 1/1024 at t = 0, so the start is set to exactly 0.
        case EaseKind::ExponentialIn: return t == 0 ? 0 : std::pow(2, 10 * (t - 1));
        case EaseKind::ExponentialOut: return t == 1 ? 1 : 1 - std::pow(2, -10 * t);
        case EaseKind::BackIn: return t * t * ((kBack + 1) * t - kBack);
        case EaseKind::BackOut: {
            double u = t - 1;
            return u * u * ((kBack + 1) * u + kBack) + 1;
        }
        case EaseKind::BackInOut: {
            double s = kBack * 1.525;
            t *= 2;
            if (t < 1) return 0.5 * t * t * ((s + 1) * t - s);
            t -= 2;
            return 0.5 * (t * t * ((s + 1) * t + s) + 2);
        }
        case EaseKind::BounceOut: return bounceOut(t);
        case EaseKind::BounceIn: return 1 - bounceOut(1 - t);
        case EaseKind::BounceInOut:
            return t < 0.5 ? (1 - bounceOut(1 - 2 * t)) * 0.5 : bounceOut(2 * t - 1) * 0.5 + 0.5;
        case EaseKind::ElasticIn: {
            double p = param > 0 ? param : 0.3;
            if (t == 0 || t == 1) return t;
            double u = t - 1;
            return -std::pow(2, 10 * u) * std::sin((u - p / 4) * 2 * pi / p);
        }
        case EaseKind::ElasticOut: {
            double p = param > 0 ? param : 0.3;
            if (t == 0 || t == 1) return t;
            return std::pow(2, -10 * t) * std::sin((t - p / 4) * 2 * pi / p) + 1;
        }
    }
    // Every listed kind returns above; any other value leaves progress linear.
    return t;
}

Ease::Ease(EaseKind kind, ActionPtr inner, double param)
    : kind_(kind), inner_(std::move(inner)), param_(param), innerLength_(inner_ ? inner_->duration() : 0) {}

double Ease::duration() const { return innerLength_; }

void Ease::start(Node* target) {
    Action::start(target);
    if (inner_) {
        inner_->adoptRoot(this);
        inner_->start(target);
    }
}

void Ease::seek(double t) {
    if (!inner_) return;
    const double d = innerLength_;
    // A zero or endless length gives no usable fraction, so time goes through unbent.
    if (d <= 0 || d == kForever) {
        inner_->seek(t);
        return;
    }
    double p = t / d;
    // The end is exact whatever the curve's rounding.
    double e = p >= 1.0 ? (p == 1.0 ? 1.0 : easeValue(kind_, p, param_)) : easeValue(kind_, p, param_);
    // May fall outside 0..d: BackOut at half of a 2 second action gives about 1.088, so the inner
    // action is sought to about 2.175.
    inner_->seek(e * d);
}

void Ease::stop() {
    if (inner_) inner_->stop();
}

}  // namespace reef
