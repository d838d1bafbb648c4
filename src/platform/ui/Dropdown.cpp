/*
 * Keeps an index into `options`, shows its text in the caption and folds the list. Clicks on items
 * and calls from code both go through `SetValue`, so both reach `onChanged`.
 */
#include "platform/ui/Dropdown.h"

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"

namespace Platform {

void Dropdown::SetValue(int index) {
    const int last = std::max(static_cast<int>(options.size()) - 1, 0);
    // With no options the index settles at 0, and `ShowCaption` then leaves the caption alone
    // instead of indexing an empty vector.
    const int before = std::exchange(value_, std::clamp(index, 0, last));
    ShowCaption();
    if (value_ != before) onChanged(value_);
}

void Dropdown::OnCreate() {
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        items[i]->onClick.Bind(*this, [this, i] {
            // Folding comes first, so handlers of `onChanged` already find the list closed.
            list->SetActive(false);
            SetValue(i);
        });
    }
}

void Dropdown::OnEnable() {
    if (Widget* widget = Self().Get<Widget>()) widget->touchable = true;
    if (list) list->SetActive(false);
    ShowCaption();
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    list->SetActive(!list->IsActiveSelf());
}

void Dropdown::ShowCaption() const {
    if (caption && !options.empty()) caption->text = options[value_];
}

}  // namespace Platform
