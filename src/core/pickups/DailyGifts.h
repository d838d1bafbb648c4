#pragma once

#include "core/Prelude.h"

namespace Corvid {

struct DayGift {
    int day = 1;
    int money = 0;
    Ref<Object> imageReceived;
    Ref<Object> btnTake;
    Ref<Object> receivedText;
    Ref<Button> btnBig;
};

/// Offers one gift for each calendar day, along a cycle of five.
class DailyGifts : public Component {
public:
    std::vector<DayGift> dayGifts;
    Ref<Object> panelGifts;

    void Init();
    void GiftBtn();

private:
    static bool IsDue();

    int lastDay = 1;  ///< The day of the cycle that is due next.
};

}  // namespace Corvid
