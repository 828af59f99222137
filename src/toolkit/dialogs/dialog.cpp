#include "toolkit/dialogs/dialog.h"

#include "platform/scene/world.h"
#include "toolkit/audio/sfx_sound.h"
#include "toolkit/timers/timer.h"

namespace hm {
namespace {

// The list is drawn up first, so a dialog that another's closing uncovers stays open.
void escapeFromDialogs() {
    for (Node* node : world().activeNodes())
        if (auto* dialog = node->get<Dialog>(); dialog && dialog->IsShowing() && dialog->enableEscape)
            dialog->Close();
}

}  // namespace

void Dialog::onCreate() {
    if (!anim) anim = node().get<Animator>();
}

void Dialog::onStart() {
    onDialogCompleteClosed.connect(subscription_, [this] { OnDialogCompleteClosed(); });
}

void Dialog::OnDialogCompleteClosed() {
    onDialogCompleteClosed.disconnect(subscription_);
}

void Dialog::Show() {
    node().setActive(true);
    if (anim && !IsIdle()) return;
    isShowing = true;
    catchBackKey();
    if (anim) anim->trigger("show");
    onDialogOpened(*this);
}

void Dialog::Close() {
    if (!isShowing) return;
    isShowing = false;
    catchBackKey();
    if (anim && IsIdle() && hidingAnimation) {
        anim->trigger("hide");
        Timer::Schedule(*this, hidingAnimation->length, [this] { DoClose(); });
    } else {
        DoClose();
    }
    onDialogClosed(*this);
}

void Dialog::DoClose() {
    node().destroy();
    onDialogCompleteClosed();
}

void Dialog::Hide() {
    node().setActive(false);
    isShowing = false;
    // Left halfway through animating in, it would refuse the next Show and could never be closed.
    if (anim) anim->play(kIdle);
}

bool Dialog::IsIdle() {
    info = anim ? anim->currentState() : kIdle;
    return info == kIdle;
}

void Dialog::PlayButton() {
    SFXsound::PlaySound("back button");
}

void Dialog::catchBackKey() {
    if (!backKey_) backKey_ = node().add<BackKeyCatcher>(escapeFromDialogs);
    backKey_->setEnabled(isShowing && enableEscape);
}

}  // namespace hm
