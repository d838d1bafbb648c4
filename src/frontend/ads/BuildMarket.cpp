/*
 * Turns the build's CORVID_MARKET macro into a Market value.
 */
#include "frontend/ads/AdsManager.h"

namespace Corvid {

Market BuildMarket() {
    return Market::CORVID_MARKET;
}

}  // namespace Corvid
