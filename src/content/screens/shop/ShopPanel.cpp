/*
 * Builds the shop's whole panel and fills the fields of ShopScreen through which the shop runs it.
 * AddShopPanel stocks the shop first, because the showroom and the lists are made from that stock.
 * It then builds the stage with its counter, and after that the column of cards with a tab for
 * each kind of goods. Clicks on cards, tabs and the buy button go straight to ShopScreen, and
 * CurrentButton keeps track of what is chosen. The object of the panel, the scroller and the lists
 * have to be stored before the steps that build upon them.
 */
#include "content/screens/shop/ShopPanel.h"

#include <fmt/core.h>

#include "content/screens/shop/Stock.h"
#include "content/screens/theme/Gauges.h"
#include "content/screens/theme/Scenery.h"
#include "content/screens/theme/Snapshot.h"
#include "frontend/widgets/CurrentButton.h"
#include "frontend/widgets/HeightFromWidth.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"

namespace Corvid::Content {
namespace {

using namespace Theme;

// Top margin, one row of tabs and 16 units of air: the list and the stage both begin below this.
constexpr float kHeader = kMargin + kTouch + 16.0f;
constexpr float kListWidth = 228.0f;
constexpr float kCardHeight = HeightFromWidth::kAspect * kListWidth;
constexpr float kTabWidth = 186.0f;
constexpr Vec2 kCounter{636.0f, 150.0f};  ///< The information and the buy button, under the preview.
constexpr float kBuyWidth = 256.0f;
constexpr Color kCardFace = Color::Hex(0x8397C4);

/// Chosen on a click, with the marker on it.
void MakeChoice(Button& button, ShopScreen& shop, bool isTab, int id) {
    // For a tab the id is its index in itemContents, and for a card it is the shop id of the item.
    OnClick(button, shop, isTab ? &ShopScreen::OnPanelItemsClick : &ShopScreen::OnItemShopClick, id);
    OnClick(button, button.Self().Add<CurrentButton>(), &CurrentButton::Current, isTab);
}

/// A tab opens on its first item, so that what the stage shows is always in the list beside it.
void OpensOnFirst(Button& tab, ShopScreen& shop, int id, Object& card) {
    // A second handler on the tab, beside those from MakeChoice. It captures the card's object
    // itself and not the caller's pointer to it, so the card has to live as long as the tab.
    tab.onClick.Bind(shop, [&shop, id, &card] {
        shop.OnItemShopClick(id);
        CurrentButton::Mark(false, card);
    });
}

// Ids below kHealth are guns and index kWeaponSales directly. All else is photographed from its
// model: the tank turned further than the rest, and an outfit framed from 1.08 to 1.84 in height,
// which leaves the legs out.
Sprite PictureOf(int shopId) {
    if (shopId < Shop::Id::kHealth) return GunPicture(Shop::kWeaponSales[shopId].weaponId);
    SnapshotSetup setup{.width = 400, .height = 200, .yaw = shopId == Shop::Id::kTank ? 60.0f : 20.0f};
    if (shopId >= Shop::Id::kFirstOutfit) setup.focus = Bounds{{-0.3f, 1.08f, -0.1f}, {0.3f, 1.84f, 0.1f}};
    return Snapshot(ModelOfItem(shopId), setup);
}

Object& AddCard(ShopScreen& shop, Object& list, const Shop::ItemShopSrpt& item) {
    // Counted before the new slot joins the list, so the first card lies at 0 and the third two
    // steps down.
    const float down = (kCardHeight + HeightFromWidth::kSpacing) * static_cast<float>(list.ChildCount());
    Object& slot = Box(list, "Slot", TopBand(down, 0.0f));
    Button& card = BlankButton(slot, item.name, Inset(0.0f, 0.0f, 0.0f, 8.0f), kCardFace);
    card.Self().Need<Image>().gradient = {Color{0.2f, 0.23f, 0.27f}, kWhite};
    Picture(card.Self(), "Picture", Inset(10.0f, 8.0f, 10.0f, 34.0f), PictureOf(item.id));
    Label(card.Self(), "Name", BottomLeft({14.0f, 8.0f}, {126.0f, 26.0f}), item.name, kStrong.Sized(18.0f).Left());
    // A free item, such as the outfit at cost 0, gets no price label.
    if (item.cost > 0.0f) {
        Label(card.Self(), "Price", BottomRight({14.0f, 8.0f}, {72.0f, 26.0f}), fmt::format("${}", item.cost),
              kStrong.Sized(17.0f).In(kMoney).Right());
    }
    MakeChoice(card, shop, false, item.id);
    return card.Self();
}

// Adds a tab, its list and a card for each item. The tab's index is the number of lists so far, so
// the order of the calls sets both the index and the place in the row. The items must not be
// empty, since the tab opens on the first of them.
template <class Item>
void AddTab(ShopScreen& shop, Object& panel, const char* title, const char* symbol, const std::vector<Item>& items) {
    const int index = static_cast<int>(shop.itemContents.size());
    const Vec2 corner{kMargin + (kTabWidth + kGap) * static_cast<float>(index), kMargin};
    Button& tab = TextButton(panel, title, TopLeft(corner, {kTabWidth, kTouch}), title, kPlain, symbol);
    MakeChoice(tab, shop, true, index);

    Object& list = Box(shop.scrollItem->Self(), std::string(title) + " list", TopBand(0.0f, 0.0f));
    list.Add<HeightFromWidth>();
    shop.itemContents.push_back(list);
    // Set by the first tab alone, as is firstItem_a below, so together they name the tab and the
    // card at the very start of the shop.
    if (!shop.firstTip_a) shop.firstTip_a = tab.Self();
    Object* first = nullptr;
    for (const Item& item : items) {
        Object& card = AddCard(shop, list, item);
        if (!first) first = &card;
    }
    if (!shop.firstItem_a) shop.firstItem_a = *first;
    OpensOnFirst(tab, shop, items.front().id, *first);
}

Slider& AddStatistic(Object& block, const char* title, float down) {
    Label(block, title, TopBand(down, 22.0f), title, kCaption.Left());
    return Bar(block, "Bar", TopBand(down + 26.0f, 14.0f), kWhite);
}

// The description and the statistics fill the same space, each under an object of its own, so that
// one can be shown while the other is hidden. The fills of the two bars are stored as images
// beside the three colours they can take.
void AddInformation(ShopScreen& shop, Object& counter) {
    Object& panel = Panel(counter, "Information", Inset(0.0f, 0.0f, kBuyWidth + kGap, 0.0f), kInk);
    shop.panelInfo = panel;
    shop.infoText = Label(panel, "Description", Fill(kMargin), "", kBody.Left().Wrapped());
    shop.info = shop.infoText->Self();
    shop.sliders = Box(panel, "Statistics", Fill(kMargin));
    shop.damageSlider = AddStatistic(*shop.sliders, "DAMAGE", -2.0f);
    shop.rateOfFireSlider = AddStatistic(*shop.sliders, "RATE OF FIRE", 56.0f);
    shop.damageColor = shop.damageSlider->fill->Self().Need<Image>();
    shop.rofColor = shop.rateOfFireSlider->fill->Self().Need<Image>();
    shop.low = kDanger;
    shop.middle = kAccent;
    shop.high = kMoney;
}

// Adds a small heading with an empty figure under it, and returns the figure, which is the part
// that changes.
Text& AddFigure(Object& panel, const char* title, float left) {
    Label(panel, title, TopLeft({left, 8.0f}, {88.0f, 18.0f}), title, kCaption.Sized(13.0f).Left());
    return Label(panel, "Figure", TopLeft({left, 28.0f}, {88.0f, 26.0f}), "", kStrong.Left());
}

void AddTill(ShopScreen& shop, Object& counter) {
    Object& ammo = Plate(counter, "Refill", TopRight({}, {kBuyWidth, 62.0f}), kInk, kButtonRadius).Self();
    // The three pictures lie on the same spot, one for each tier of ammunition, so just one should
    // be active at a time.
    const auto tier = [&](const char* art) {
        return &Picture(ammo, art, Left(14.0f, {40.0f, 40.0f}), Art(art, 96)).Self();
    };
    shop.ammoPanel = ammo;
    shop.lightImage = tier("ammo-light");
    shop.middleImage = tier("ammo-middle");
    shop.heavyImage = tier("ammo-heavy");
    shop.itemsAmmo = AddFigure(ammo, "REFILL", 70.0f);
    shop.currentAmmo = AddFigure(ammo, "YOU HAVE", 160.0f);

    // 78 high under a refill plate of 62, which leaves 10 of the counter's 150 between them.
    Button& buy = TextButton(counter, "Buy", BottomRight({}, {kBuyWidth, 78.0f}), "", kPaying, Symbol::kCart);
    shop.buyInteractive = OnClick(WithKey(buy, "return"), shop, &ShopScreen::Buy);
    // The label is the button's first child. It starts empty, and the shop writes into it through
    // this field.
    shop.gameMoneyText = buy.Self().Child(0).Need<Text>();
    shop.gameMoneyText->format.size = 34.0f;
    shop.gameMoneyText->format.horizontal = Align::Centre;
}

// A line of text above the counter that is invisible in Idle. Purchase grows it from 0.6 to full
// size in a quarter of a second, holds it until 1.3 seconds and has faded it out by 1.6.
Animator& AddMessage(Object& stage) {
    Text& text = Label(stage, "Message", Pivoted(BottomBand(kCounter.y + 22.0f, 56.0f)), "",
                       kTitle.In(kAccent.WithAlpha(0.0f)).Outlined(3.0f));
    const NumberSetter opacity = [](Object& object, float alpha) { object.Need<Text>().color.a = alpha; };
    const AnimClip hidden = AnimClip().Drive("", opacity, {{0.0f, 0.0f}});
    const AnimClip pop = AnimClip()
                             .Scale("", {{0.0f, 0.6f}, {0.25f, 1.0f, Ease::Back}})
                             .Drive("", opacity, {{0.0f, 0.0f}, {0.1f, 1.0f}, {1.3f, 1.0f}, {1.6f, 0.0f}});
    Animator& animator = text.Self().Add<Animator>(MakeController({{.states = {{"Idle", hidden}, {"Purchase", pop}}}}));
    animator.realTime = true;
    return animator;
}

Widget& AddMarker(Object& panel, const char* name) {
    return Ring(panel, name, Fill(), kAccent, 3.5f, kButtonRadius).Self().Need<Widget>();
}

}  // namespace

ShopMarkers AddShopPanel(ShopScreen& shop) {
    StockShop(shop);
    Object& panel = Curtain(shop.Self(), "Shop panel");
    shop.gunShop = panel;

    // The column takes one margin and its own width, and a second margin separates it from the
    // stage.
    const Place room = Inset(2.0f * kMargin + kListWidth, kHeader, kMargin, kMargin);
    Image& wall = Plate(panel, "Stage", room, kWhite, kPanelRadius);
    wall.gradient = {Color::Hex(0x26304A), Color::Hex(0x46588A)};
    Object& stage = SlideIn(wall.Self());
    AddShowroom(shop, Box(stage, "Showcase", Inset(0.0f, 20.0f, 0.0f, kCounter.y + kGap)));
    shop.itemName = Label(stage, "Item", TopBand(16.0f, 56.0f, kMargin + 4.0f), "", kTitle.Left());
    shop.mesShop = AddMessage(stage);
    Object& counter = Box(stage, "Counter", Bottom(kGap, kCounter));
    AddInformation(shop, counter);
    AddTill(shop, counter);

    Object& column = SlideIn(Box(panel, "Column", LeftBand(kMargin, kListWidth)), {-40.0f, 0.0f});
    shop.scrollItem = Scroller(column, "Items", Inset(0.0f, kHeader, 0.0f, kMargin));
    AddTab(shop, panel, "Weapons", Symbol::kAim, shop.weapons);
    AddTab(shop, panel, "Gear", Symbol::kShield, shop.stats);
    AddTab(shop, panel, "Outfits", Symbol::kOutfit, shop.clothes);

    shop.money = MoneyPill(panel, TopRight({kMargin + kTouch + kGap, kMargin}, {216.0f, kTouch}));
    Button& close = IconButton(panel, "Close shop", TopRight({kMargin, kMargin}, {kTouch, kTouch}), Symbol::kClose);
    OnClick(WithKey(close, "escape"), shop, &ShopScreen::OnOffGunShop, false);
    // Made last, after all that they may have to surround. Each starts as a ring round the whole
    // panel until it is moved.
    return {AddMarker(panel, "Tab marker"), AddMarker(panel, "Item marker")};
}

}  // namespace Corvid::Content
