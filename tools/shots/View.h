#pragma once

#include <functional>
#include <map>
#include <string>

#include "shots/Sheet.h"
#include "shots/Stage.h"

namespace Shots {

/// A named picture or set of pictures. Define one at namespace scope in any file below views/:
///
///     const View kBench("props-bench", [](Stage& stage) {
///         stage.Studio();
///         stage.Frame(Instantiate(BuildBench));
///         stage.Shoot();
///     });
class View {
public:
    using Script = std::function<void(Stage&)>;

    View(std::string name, Script script) { All().emplace(std::move(name), std::move(script)); }

    static std::multimap<std::string, Script>& All() {
        static std::multimap<std::string, Script> views;
        return views;
    }
};

}  // namespace Shots
