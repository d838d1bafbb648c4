#pragma once

#include <exception>

#include "platform/base/Fatal.h"

namespace Platform {

class Component;

void ReportFault(const Component& component, const std::exception& fault);

/// Runs a hook of `component`. A slip in it is logged and goes no further, so that it never ends a player's game.
template <class Call>
void Guard(const Component& component, Call&& call) {
    try {
        call();
    } catch (const Fatal&) {
        throw;
    } catch (const std::exception& fault) {
        ReportFault(component, fault);
    }
}

}  // namespace Platform
