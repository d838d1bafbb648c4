#pragma once

#include "core/Prelude.h"
#include "missions/start/Dialoge.h"

namespace Corvid {

/// The dialogue box. It works in real time.
class DialogeSystem : public Component {
public:
    static inline Ref<DialogeSystem> inst;

    Ref<Animator> dialogeUI;  ///< On the box, with the states "Up", "Down" and "Ding".
    Ref<Text> nameNPS;
    Ref<Text> textDialoge;
    Ref<Image> portrait;
    Ref<Object> arrow;  ///< Shown when the page is complete.
    ClipPtr ringPhone;
    float timeNext = 0.05f;  ///< Seconds for each letter.

    void StartDialoge(std::shared_ptr<const Dialoge> dial);

    /// Completes the page, or turns it.
    void TouchScreen();

    /// Closes the box without running the end action.
    void Dismiss();
    bool IsOpen() const { return currentDialoge != nullptr; }

private:
    void OnCreate() override { inst = this; }
    const Dialoge::Page& Page() const { return currentDialoge->pages.at(currentMsg); }
    const std::string& Words() const;
    void ShowSpeaker();
    void BeginPage();
    void CompletePage();
    Routine StartDialogeIE();
    Routine Ding();
    Routine AnimateText();
    Routine CantTouchThis();
    Routine EndDialoge();

    std::shared_ptr<const Dialoge> currentDialoge;
    int currentMsg = 0;
    bool canTouch = false;
    bool done = false;  ///< The page is complete.
};

}  // namespace Corvid
