/*
 * Wraps any action so that its progress runs along a curve, with the curve picked by an enum value
 * instead of a class of its own. A caller goes through Ease::create, or through one of the inline
 * helpers at the end, which fix the kind and move the inner action on into the wrapper. Kinds
 * without a helper, such as SineIn, ExponentialOut or BackInOut, are reached through create.
 */
#pragma once
// Eases reshape the progress of an inner action. Overshooting curves hand
// the inner action progress outside 0..1; containers cope with that.
#include "engine/actions/action.h"

namespace reef {

enum class EaseKind {
    In, Out, InOut,             // power curves, parameter = rate
    SineIn, SineOut, SineInOut,
    ExponentialIn, ExponentialOut,
    BackIn, BackOut, BackInOut,  // overshoot 1.70158
    BounceIn, BounceOut, BounceInOut,
    ElasticIn, ElasticOut,      // parameter = period (0.3 by default)
};

double easeValue(EaseKind kind, double t, double param);

class Ease : public Action {
public:
    // param is read according to kind, so the caller must pass the matching number: a rate for the
    // power curves, a period for the elastic ones. The default of 0 suits kinds that take neither.
    static Ptr<Ease> create(EaseKind kind, ActionPtr inner, double param = 0) {
        return make<Ease>(kind, std::move(inner), param);
    }
    Ease(EaseKind kind, ActionPtr inner, double param);
    double duration() const override;
    void start(Node* target) override;
    void seek(double t) override;
    void stop() override;
    const char* name() const override { return "ease"; }

private:
    EaseKind kind_;
    ActionPtr inner_;
    double param_;
    double innerLength_;  // lengths never change once made
};

inline Ptr<Ease> EaseBackOut(ActionPtr a) { return Ease::create(EaseKind::BackOut, std::move(a)); }
inline Ptr<Ease> EaseBackIn(ActionPtr a) { return Ease::create(EaseKind::BackIn, std::move(a)); }
inline Ptr<Ease> EaseBounceOut(ActionPtr a) { return Ease::create(EaseKind::BounceOut, std::move(a)); }
inline Ptr<Ease> EaseBounceIn(ActionPtr a) { return Ease::create(EaseKind::BounceIn, std::move(a)); }
inline Ptr<Ease> EaseBounceInOut(ActionPtr a) { return Ease::create(EaseKind::BounceInOut, std::move(a)); }
inline Ptr<Ease> EaseElasticIn(ActionPtr a, double period = 0.3) { return Ease::create(EaseKind::ElasticIn, std::move(a), period); }
inline Ptr<Ease> EaseElasticOut(ActionPtr a, double period = 0.3) { return Ease::create(EaseKind::ElasticOut, std::move(a), period); }
inline Ptr<Ease> EaseSineInOut(ActionPtr a) { return Ease::create(EaseKind::SineInOut, std::move(a)); }
// The rate has no default here, unlike the elastic period, so each call has to choose one.
inline Ptr<Ease> EaseIn(ActionPtr a, double rate) { return Ease::create(EaseKind::In, std::move(a), rate); }
inline Ptr<Ease> EaseOut(ActionPtr a, double rate) { return Ease::create(EaseKind::Out, std::move(a), rate); }

}  // namespace reef
