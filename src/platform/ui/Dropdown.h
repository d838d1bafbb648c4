#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

namespace Platform {

class Button;
class Text;

/// One choice from a list that unfolds. A click on its widget, or on anything in the list, folds and unfolds it.
class Dropdown : public Component {
public:
    std::vector<std::string> options;
    Ref<Text> caption;  ///< Shows the choice.
    Ref<Object> list;
    Refs<Button> items;    ///< In the list, one for each option.
    Event<int> onChanged;  ///< For every change, also one made by the code.

    int Value() const { return value_; }
    void SetValue(int index);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnPointerClick(const PointerEvent& pointer) override;
    void ShowCaption() const;

    int value_ = 0;
};

}  // namespace Platform
