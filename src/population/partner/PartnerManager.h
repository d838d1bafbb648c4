#pragma once

#include "core/Prelude.h"

namespace Corvid {

/// The one partner for hire.
class PartnerManager : public Component {
public:
    /// Empty in a scene without a partner.
    static inline Ref<PartnerManager> inst;

    Template aiPrefab;
    Ref<Object> spawn;
    Ref<Object> buyArea;  ///< Carries a PartnerTrigger.
    Ref<Object> buyPanel;
    Ref<Object> cam;  ///< Shown while the panel is open.
    Ref<Button> levelBtn;
    Ref<Text> costPartnerText, costLevelUpText;
    int costPartner = 0;
    std::vector<int> costUps;  ///< From each level to the next.

    Ref<StatesManager> partner;
    bool purchased = false;

    void Init();
    void BuyPartner();
    void LevelUp();
    void OpenPanel();
    void ClosePanel();

    /// For a mission: brings the hired partner along.
    void WarpPartner();

    /// For a mission: leaves him out.
    void RemovePartner(bool fromScene);

    /// After a mission or a death.
    void AddPartner();
    void HidePartner(bool hide);
    void FastOut();
    void Death();

private:
    void OnFrame() override;
    void CreatePartner();
    void Equip();
    void ShowLevelPrice();
    void ShowBesidePlayer();
    void Hide();
    void HidePanel();
    bool CanAfford(int price) const;

    int partnerLevel = 0;
    bool dead = false;
    float t = 0.0f;  ///< Seconds since he died.
};

/// Opens the hire panel when the player walks in.
class PartnerTrigger : public Component {
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace Corvid
