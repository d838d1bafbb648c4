#pragma once

#include <cstdint>

#include "core/Prelude.h"

namespace Corvid {

/// A cash machine. Its waits run on the device's clock, also while the game is closed.
class ATM : public Component {
public:
    Ref<Object> atm;
    Ref<Object> brokenATM;
    Ref<Object> pos_1, pos_2;  ///< Where money falls when it breaks.
    ClipPtr crash, electro;
    Template item;
    int ID = 0;
    float hp = 100.0f;
    float waitCash = 600.0f;   ///< Seconds after paying.
    float waitDest = 3600.0f;  ///< Seconds that it stays broken.
    int cashMoney = 300;

    void Init();
    void HitATM(float damage);
    void ATMMessage();
    void GiveMoney();

    /// What is left of being broken (0) or of the wait after paying (1), as "02m 05s".
    std::string CheckTime(int id) const;

private:
    void OnFrame() override;
    void SetBroken(bool broken);

    float curHP = 0.0f;
    std::uint64_t lastCashTime = 0;  ///< Calendar ticks.
    std::uint64_t destroyTime = 0;
    bool cashes = false;  ///< Waiting after a payment.
    bool destroy = false;
};

/// On a trigger below a cash machine.
class ATMTrigger : public Component {
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace Corvid
