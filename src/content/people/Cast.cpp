/*
 * Keeps the fixed looks of the player and of the AI roles, and hands out those of one role as a
 * span. A Look pairs a figure (build, hair and worn parts) with a wardrobe of colours and of how
 * far sleeves and legs reach. BuildPersonModel sculpts its meshes from the figure and makes its
 * material from the wardrobe's palette. The tables are constexpr at namespace scope, so spans and
 * references into them stay valid for the whole run. A look's place in its array is its variant
 * number, so inserting one in the middle renumbers those after it.
 */
#include "content/people/Cast.h"

namespace Corvid::Content {
namespace {

using namespace Wear;

// Takes every default of Physique, so a change to those defaults changes this build, as well as
// whatever the builds below leave out.
constexpr Physique kMan;
// Two of these measures reach beyond the sculptor. BuildPersonModel multiplies the model's scale
// by `size`, so 1.02 makes it 2 % larger, and passes `shoulders` to BuildSkeleton, so that bones
// and mesh work from the same width. The capsule sits on the unscaled root, so all builds collide
// alike.
constexpr Physique kLanky{
    .shoulders = 0.185f, .chest = 0.16f, .waist = 0.132f, .hips = 0.155f, .limbs = 0.88f, .size = 1.02f};
constexpr Physique kStout{
    .shoulders = 0.22f, .chest = 0.2f, .waist = 0.2f, .hips = 0.195f, .belly = 0.065f, .limbs = 1.12f, .size = 0.98f};
constexpr Physique kBrawny{
    .shoulders = 0.228f, .chest = 0.205f, .waist = 0.16f, .hips = 0.175f, .bust = 0.012f, .limbs = 1.16f};
// `female` also decides the voice: BuildCharacter hands it to GiveVoice, which picks the clips for
// hurt, screams, death and burning by it.
constexpr Physique kWoman{.shoulders = 0.17f,
                          .chest = 0.148f,
                          .waist = 0.112f,
                          .hips = 0.168f,
                          .bust = 0.034f,
                          .limbs = 0.82f,
                          .size = 0.96f,
                          .female = true};
constexpr Physique kCurvy{.shoulders = 0.188f,
                          .chest = 0.168f,
                          .waist = 0.148f,
                          .hips = 0.195f,
                          .bust = 0.046f,
                          .belly = 0.02f,
                          .limbs = 0.98f,
                          .size = 0.95f,
                          .female = true};

// Skin.
constexpr std::uint32_t kFair = 0xF0C2A2, kWarm = 0xEBB48C, kTan = 0xD29A6B, kBrown = 0xA9714B, kDeep = 0x7C5038;

// Hair.
constexpr std::uint32_t kRaven = 0x2B2730, kChestnut = 0x5E3B27, kAuburn = 0xB0502A, kBlond = 0xE8C16A,
                        kGrey = 0xCFCFD4;

// Cloth.
constexpr std::uint32_t kCotton = 0xF4F1E8, kDenim = 0x466A9C, kNavy = 0x28365C, kCharcoal = 0x383C48, kInk = 0x23252D,
                        kKhaki = 0xC4AA78, kLeather = 0x7A4B2E, kGangRed = 0xC9303A;

// Holds the parts of all the outfits at once, a cap and a brimmed hat included, because an outfit
// is changed by its material alone. OutfitMaterials returns one material for each outfit, and each
// must fit the mesh of whichever outfit the player was built in. An outfit with a figure of its
// own would break that.
constexpr Figure kHero{kMan, Hair::Quiff, kJacket | kVest | kCap | kBrimHat | kShades | kEmblem};

// The index is the outfit number. A fifth entry would not compile, but raising kOutfitCount
// without adding one would, and would leave a default look at the end, so change both together.
// Colours that an outfit does not name keep the wardrobe's defaults: the first outfit names none
// for vest, cap, hat or shades, though the shared figure lists those parts.
constexpr Look kPlayer[kOutfitCount] = {
    {kHero,
     {.skin = kWarm,
      .hair = kChestnut,
      .top = 0xE2682F,
      .trousers = kDenim,
      .shoes = kCharcoal,
      .shirt = kCotton,
      .trim = kInk}},
    {kHero,
     {.skin = kWarm,
      .hair = kChestnut,
      .top = 0x2FB5B0,
      .sleeves = Reach::Half,
      .trousers = kKhaki,
      .legs = Reach::Half,
      .shoes = 0xE0524A,
      .cap = 0xFFB627,
      .trim = kCotton}},
    {kHero,
     {.skin = kWarm,
      .hair = kChestnut,
      .top = kCotton,
      .trousers = kCotton,
      .shoes = kLeather,
      .shirt = 0x8E3B78,
      .hat = 0xE9DDBE,
      .shades = kInk}},
    {kHero,
     {.skin = kWarm,
      .hair = kChestnut,
      .top = kCharcoal,
      .sleeves = Reach::Half,
      .trousers = 0x59624A,
      .shoes = kInk,
      .vest = 0xA68F62,
      .cap = kInk,
      .shades = 0xD9822B}},
};

// Figure and wardrobe must agree. Here a kSkirt goes with Reach::None for the legs and no
// trousers, a kJacket with a shirt colour, and a kCap with `cap`, while a helmet or brimmed hat is
// coloured by `hat`. There are twelve looks, so LookOf(Role::Citizen, 13) takes 13 % 12 = 1, the
// second entry: a kWoman with Hair::Long.
constexpr Look kCitizens[] = {
    {{kMan, Hair::Crop, kJacket | kTie},
     {.skin = kFair,
      .hair = kChestnut,
      .top = 0x5C6882,
      .trousers = 0x5C6882,
      .shoes = kLeather,
      .shirt = kCotton,
      .trim = 0xD0453E}},
    {{kWoman, Hair::Long, kSkirt},
     {.skin = kWarm,
      .hair = kBlond,
      .top = 0xF0766B,
      .sleeves = Reach::None,
      .legs = Reach::None,
      .shoes = kCotton,
      .trim = 0xF0766B}},
    {{kLanky, Hair::Afro, kStripe},
     {.skin = kDeep,
      .hair = kRaven,
      .top = 0xF5C243,
      .sleeves = Reach::Half,
      .trousers = kDenim,
      .shoes = 0xD8483F,
      .trim = kCotton}},
    {{kWoman, Hair::Ponytail},
     {.skin = kTan,
      .hair = kChestnut,
      .top = 0x4CC9B0,
      .sleeves = Reach::None,
      .trousers = kCharcoal,
      .shoes = 0xF27BA5}},
    {{kStout, Hair::Balding, kBelt | kBeard},
     {.skin = kFair, .hair = kGrey, .top = 0x9DC3E6, .sleeves = Reach::Half, .trousers = 0x8A6F52, .shoes = kLeather}},
    {{kCurvy, Hair::Bun, kJacket | kSkirt},
     {.skin = kBrown,
      .hair = kRaven,
      .top = 0x8E5BB5,
      .legs = Reach::None,
      .shoes = kInk,
      .shirt = kCotton,
      .trim = 0x4B3A66}},
    {{kLanky, Hair::Crop, kCap | kBackpack},
     {.skin = kWarm,
      .hair = kAuburn,
      .top = 0x62A860,
      .trousers = kKhaki,
      .legs = Reach::Half,
      .shoes = kNavy,
      .vest = 0xE58A35,
      .cap = 0x3D78C9}},
    {{kWoman, Hair::Bob, kJacket | kBoots},
     {.skin = kFair, .hair = kAuburn, .top = 0x5E8FC4, .trousers = kInk, .shoes = kLeather, .shirt = 0xFBE08A}},
    {{kBrawny, Hair::Crop, kVest | kHelmet | kBoots},
     {.skin = kTan,
      .hair = kRaven,
      .top = 0xB9BEC6,
      .sleeves = Reach::Half,
      .trousers = kDenim,
      .shoes = 0xB98545,
      .vest = 0xFF8A2B,
      .hat = 0xFFD23F}},
    {{kCurvy, Hair::Bob, kBrimHat | kShades},
     {.skin = kWarm,
      .hair = kGrey,
      .top = 0xF7E3A1,
      .sleeves = Reach::Half,
      .trousers = 0x4F9DA6,
      .legs = Reach::Half,
      .shoes = kCotton,
      .hat = 0xF2D9B0,
      .shades = 0x5B2F3A}},
    {{kMan, Hair::Quiff, kBelt | kBeard},
     {.skin = kBrown, .hair = kRaven, .top = 0xF2A0A8, .trousers = kCotton, .shoes = kLeather}},
    {{kWoman, Hair::Afro, kStripe},
     {.skin = kDeep,
      .hair = 0x3D2A24,
      .top = kCotton,
      .sleeves = Reach::Half,
      .trousers = 0xE58A35,
      .shoes = kNavy,
      .trim = 0x3D78C9}},
};

// A role with a single look gets one template from PersonTemplates, and any variant number leads
// here, since n % 1 is 0.
constexpr Look kPolice{{kMan, Hair::Crop, kPeakedCap | kTie | kBelt | kBadge | kBoots},
                       {.skin = kWarm,
                        .hair = kRaven,
                        .top = 0x5B8FDB,
                        .sleeves = Reach::Half,
                        .trousers = kNavy,
                        .shoes = kInk,
                        .hat = kNavy,
                        .trim = kNavy}};

// Top and trousers share one colour, and vest and hat another, so change them in pairs to keep the
// uniform whole.
constexpr Look kSwat{{kBrawny, Hair::Bald, kHelmet | kVest | kBelt | kBoots | kMask | kShades},
                     {.skin = kFair,
                      .hair = kRaven,
                      .top = 0x46587F,
                      .trousers = 0x46587F,
                      .shoes = kInk,
                      .vest = 0x343947,
                      .hat = 0x343947,
                      .trim = kInk,
                      .shades = 0x6FB7E8}};

constexpr Look kSoldier{{kMan, Hair::Bald, kHelmet | kVest | kBackpack | kBelt | kBoots},
                        {.skin = kTan,
                         .hair = kChestnut,
                         .top = 0x77844F,
                         .trousers = 0x6B7547,
                         .shoes = 0x4A3A2A,
                         .vest = 0x9C8F62,
                         .hat = 0x5C693D}};

// Each of the three wears kGangRed: the first in shoes and trim, the second in hair and shirt, the
// third as his top.
constexpr Look kGangsters[] = {
    {{kBrawny, Hair::Bald, kMask | kBelt | kBoots},
     {.skin = kTan,
      .hair = kRaven,
      .top = kCotton,
      .sleeves = Reach::None,
      .trousers = kInk,
      .shoes = kGangRed,
      .trim = kGangRed}},
    {{kLanky, Hair::Mohawk, kJacket | kBoots | kShades},
     {.skin = kFair,
      .hair = kGangRed,
      .top = kInk,
      .trousers = 0x59607A,
      .shoes = kInk,
      .shirt = kGangRed,
      .shades = kInk}},
    {{kStout, Hair::Bald, kBeanie | kBeard | kStripe},
     {.skin = kBrown,
      .hair = kRaven,
      .top = kGangRed,
      .trousers = kCharcoal,
      .shoes = kCotton,
      .hat = kInk,
      .trim = kInk}},
};

// The order is a promise made in the header, women at 0 and 1 and men after them, so a woman added
// at the end would break it.
constexpr Look kDancers[] = {
    {{kWoman, Hair::Long, kSkirt | kBoots},
     {.skin = kFair,
      .hair = 0xF06FB5,
      .top = 0x35D6E8,
      .sleeves = Reach::None,
      .legs = Reach::None,
      .shoes = kCotton,
      .trim = 0x7A3FD1}},
    {{kCurvy, Hair::Afro, kSkirt},
     {.skin = kDeep,
      .hair = kRaven,
      .top = 0xFFC933,
      .sleeves = Reach::None,
      .legs = Reach::None,
      .shoes = 0xFFC933,
      .trim = 0xFFC933}},
    {{kMan, Hair::Quiff, kJacket | kShades},
     {.skin = kTan,
      .hair = kRaven,
      .top = 0xB14FE0,
      .trousers = kCotton,
      .shoes = kInk,
      .shirt = kInk,
      .shades = 0xFF5FA2}},
    {{kLanky, Hair::Crop, kCap | kStripe},
     {.skin = kBrown,
      .hair = kRaven,
      .top = 0x8BE84A,
      .sleeves = Reach::Half,
      .trousers = kInk,
      .shoes = kCotton,
      .cap = 0xFF5FA2,
      .trim = kInk}},
};

constexpr Look kPartner{{kBrawny, Hair::Bald, kJacket | kBeard | kShades | kBoots},
                        {.skin = kDeep,
                         .hair = kRaven,
                         .top = 0x2F9A74,
                         .trousers = kCharcoal,
                         .shoes = kLeather,
                         .shirt = 0xFFB627,
                         .shades = kInk}};

}  // namespace

// The arrays turn into spans that carry their own length, so a look added to one needs no change
// here. None of the spans is empty, and LookOf relies on that, because it divides by the size.
std::span<const Look> LooksOf(Role role) {
    // There is no default label, so a compiler that checks switches over enums can point out a new
    // Role that has no case.
    switch (role) {
        case Role::Player: return kPlayer;
        case Role::Citizen: return kCitizens;
        case Role::Police: return {&kPolice, 1};
        case Role::Swat: return {&kSwat, 1};
        case Role::Soldier: return {&kSoldier, 1};
        case Role::Gangster: return kGangsters;
        case Role::Dancer: return kDancers;
        case Role::Partner: break;
    }
    // The partner's case breaks to this line, which gives every path a return value.
    return {&kPartner, 1};
}

}  // namespace Corvid::Content
