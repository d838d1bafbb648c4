/*
 * Names glyphs that the interface draws as icons. Each constant is a plain C string with one
 * character, which Theme::Icon passes to Label together with Font::Icons; another font would not
 * give the same picture. The name tells the meaning, and the comment at the end of the line gives
 * the glyph's name in the font, as with kClub and nightlife. The list is in alphabetical order of
 * the constants.
 */
#pragma once

/// Symbols of the icon font, as texts.
namespace Corvid::Content::Symbol {

inline constexpr const char* kAim = "\ue1b3";        // gps_fixed
inline constexpr const char* kAlert = "\ue645";      // priority_high
inline constexpr const char* kBack = "\ue5c4";       // arrow_back
inline constexpr const char* kBike = "\ue91b";       // motorcycle
inline constexpr const char* kBoat = "\ue532";       // directions_boat
inline constexpr const char* kBolt = "\uea0b";       // bolt
inline constexpr const char* kCar = "\ue531";        // directions_car
inline constexpr const char* kCart = "\ue8cc";       // shopping_cart
inline constexpr const char* kCheck = "\ue5ca";      // check
inline constexpr const char* kClock = "\ue425";      // timer
inline constexpr const char* kClose = "\ue5cd";      // close
inline constexpr const char* kClub = "\uea62";       // nightlife
inline constexpr const char* kDoor = "\uea77";       // login
// Theme::Choice shows this at the right end of a dropdown's face.
inline constexpr const char* kDown = "\ue5cf";       // expand_more
inline constexpr const char* kEye = "\ue8f4";        // visibility
// Pairs with kSlower, the same double arrow pointing down, so a change of style has to touch both.
inline constexpr const char* kFaster = "\ueacf";     // keyboard_double_arrow_up
inline constexpr const char* kFinish = "\uf06e";     // sports_score
inline constexpr const char* kFire = "\uef55";       // local_fire_department
inline constexpr const char* kFlag = "\ue153";       // flag
inline constexpr const char* kFlight = "\ue539";     // flight
inline constexpr const char* kGarage = "\uf011";     // garage
inline constexpr const char* kGift = "\ue8f6";       // card_giftcard
// Theme has a kHeading too, a text style. Keep the Symbol:: prefix in use: pulling both namespaces
// into one scope would make the plain name ambiguous.
inline constexpr const char* kHeading = "\ue55d";    // navigation
inline constexpr const char* kHeart = "\ue87d";      // favorite
inline constexpr const char* kHome = "\ue88a";       // home
inline constexpr const char* kKey = "\ue0da";        // vpn_key
inline constexpr const char* kLeave = "\ue9ba";      // logout
// kLeft, kRight, kUp and kDown form a set of chevrons, while kBack belongs to the arrows.
inline constexpr const char* kLeft = "\ue5cb";       // chevron_left
inline constexpr const char* kLock = "\ue897";       // lock
inline constexpr const char* kMap = "\ue55b";        // map
inline constexpr const char* kMedal = "\uea3f";      // military_tech
inline constexpr const char* kMinus = "\ue15b";      // remove
// Not the colour kMoney from the palette. MoneyPill uses both: the colour fills the coin and this
// glyph lies on it.
inline constexpr const char* kMoney = "\ue227";      // attach_money
inline constexpr const char* kMusic = "\ue405";      // music_note
inline constexpr const char* kOutfit = "\uf19e";     // checkroom
inline constexpr const char* kParking = "\ue54f";    // local_parking
inline constexpr const char* kPause = "\ue034";      // pause
inline constexpr const char* kPeople = "\uf233";     // groups
inline constexpr const char* kPerson = "\ue7fd";     // person
inline constexpr const char* kPicture = "\ue3f7";    // landscape
inline constexpr const char* kPlay = "\ue037";       // play_arrow
inline constexpr const char* kPlus = "\ue145";       // add
inline constexpr const char* kPolice = "\uef56";     // local_police
inline constexpr const char* kPower = "\ue8ac";      // power_settings_new
inline constexpr const char* kPrivacy = "\uf0dc";    // privacy_tip
inline constexpr const char* kRadar = "\uf04e";      // radar
inline constexpr const char* kRanking = "\uf20c";    // leaderboard
inline constexpr const char* kReload = "\ue863";     // autorenew
inline constexpr const char* kRestart = "\ue042";    // replay
inline constexpr const char* kRight = "\ue5cc";      // chevron_right
inline constexpr const char* kRocket = "\ueb9b";     // rocket_launch
inline constexpr const char* kRun = "\ue566";        // directions_run
inline constexpr const char* kSave = "\ue161";       // save
inline constexpr const char* kSettings = "\ue8b8";   // settings
inline constexpr const char* kShield = "\ue9e0";     // shield
inline constexpr const char* kSlower = "\uead0";     // keyboard_double_arrow_down
inline constexpr const char* kSound = "\ue050";      // volume_up
inline constexpr const char* kStadium = "\ueb90";    // stadium
inline constexpr const char* kStar = "\ue838";       // star
inline constexpr const char* kTarget = "\ue8e1";     // track_changes
inline constexpr const char* kTaxi = "\ue559";       // local_taxi
// A text, unlike the plain kTouch in Gauges.cpp, which is a number and sets the height of a
// dropdown's rows.
inline constexpr const char* kTouch = "\ue913";      // touch_app
inline constexpr const char* kTrophy = "\uea23";     // emoji_events
inline constexpr const char* kTruck = "\ue558";      // local_shipping
inline constexpr const char* kTurnLeft = "\ue419";   // rotate_left
inline constexpr const char* kTurnRight = "\ue41a";  // rotate_right
// A plain kUp in Snapshot.cpp is a direction in space, so the prefix matters here as well.
inline constexpr const char* kUp = "\ue5ce";         // expand_less
inline constexpr const char* kVideo = "\uf06a";      // smart_display
inline constexpr const char* kWarning = "\ue002";    // warning
inline constexpr const char* kZoom = "\ue8ff";       // zoom_in

}  // namespace Corvid::Content::Symbol
