/*
 * Shows one buff and counts it down: SetBuff registers it with its owner and starts Countdown,
 * which ticks the time stored in the buff itself.
 */
#include "Battle/Buffs/BuffSlot.h"

#include <string>

#include "Battle/BattleUnit.h"
#include "DataBase/Buff.h"
#include "platform/ui/Text.h"

void BuffSlot::SetBuff(std::shared_ptr<Buff> newBuff) {
    // A null buff is ignored and leaves the current one counting.
    if (!newBuff) {
        return;
    }
    buff = std::move(newBuff);
    if (BattleUnit* owner = buff->buffSave.Owner.get()) {
        owner->AddBuff(buff);
    }
    // One countdown per slot: a buff put over another one restarts the count.
    StopCoroutine(countdown_);
    countdown_ = StartCoroutine(Countdown());
}

void BuffSlot::ShowLabels(const Buff& shown) {
    if (text_Count) {
        text_Count->text = std::to_string(shown.buffSave.Count);
    }
    if (text_Time) {
        text_Time->text = std::to_string(shown.buffSave.Time);
    }
}

platform::Routine BuffSlot::Countdown() {
    // Held locally because Forget clears the slot's pointer while the loop still reads this buff.
    const std::shared_ptr<Buff> counted = buff;
    while (counted->buffSave.Time > 0) {
        ShowLabels(*counted);
        co_await platform::WaitForSeconds{1};
        // A Time of 2 shows 2, then 1, and at 0 the buff leaves its owner and the labels are
        // blanked.
        counted->buffSave.Time -= 1;
        if (counted->buffSave.Time <= 0) {
            counted->buffSave.Time = 0;
            if (BattleUnit* owner = counted->buffSave.Owner.get()) {
                owner->RemoveBuff(counted);
            }
            Forget();
        }
    }
}

void BuffSlot::DeInit() {
    // Stopped first, so the countdown cannot write the labels again. The buff is not removed from
    // its owner here.
    StopCoroutine(countdown_);
    countdown_ = 0;
    Forget();
}

void BuffSlot::Forget() {
    buff = nullptr;
    if (text_Count) {
        text_Count->text.clear();
    }
    if (text_Time) {
        text_Time->text.clear();
    }
}
