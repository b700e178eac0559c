#pragma once

#include "engine/core/Enum.h"
#include "framework/ui/UI_EventHandler.h"

class Button;
class Image;
class Label;
class Toggle;

// The base of every screen and widget. A screen names the children it uses in nested enumerations, binds them in
// Init, and then reaches them by member:
//     NESTED_ENUM(Texts, TitleText);   BindText<Texts>();   GetText(Texts::TitleText).SetText(...);
// Bound children last as long as the screen's memory does, so a task may go on using them after the screen has gone.
// For that reason a bound child is never destroyed on its own; hide it instead.
class UI_Base : public Widget {
public:
    // True only on the first call. An override calls its base first and stops if that gives false.
    virtual bool Init();

    void OnCreate() override { Init(); }

protected:
    enum class Press { Shrinks, Still };

    // Each finds, for every member, the first node of that name with the right kind of component, hidden or not.
    // One that is missing is logged.
    template <NamedEnum E>
    void BindObject() {
        Bind(EnumTableOf<E>(), Kind::Object);
    }
    template <NamedEnum E>
    void BindButton() {
        Bind(EnumTableOf<E>(), Kind::Button);
    }
    template <NamedEnum E>
    void BindText() {
        Bind(EnumTableOf<E>(), Kind::Text);
    }
    template <NamedEnum E>
    void BindImage() {
        Bind(EnumTableOf<E>(), Kind::Image);
    }
    template <NamedEnum E>
    void BindToggle() {
        Bind(EnumTableOf<E>(), Kind::Toggle);
    }

    // A bound child of any enumeration: GetObject also gives the node of a button, label, image or toggle.
    // These throw for a child that failed to bind.
    template <NamedEnum E>
    Node& GetObject(E member) {
        return Bound(EnumTableOf<E>(), static_cast<int>(member));
    }
    template <class T, NamedEnum E>
    T& Get(E member) {
        return GetObject(member).template Require<T>(EnumName(member));
    }
    template <NamedEnum E>
    Button& GetButton(E member) {
        return Get<Button>(member);
    }
    template <NamedEnum E>
    Label& GetText(E member) {
        return Get<Label>(member);
    }
    template <NamedEnum E>
    Image& GetImage(E member) {
        return Get<Image>(member);
    }
    template <NamedEnum E>
    Toggle& GetToggle(E member) {
        return Get<Toggle>(member);
    }

    // Calls a method of this screen, which may be a task, when the child is clicked. A method is held only once.
    template <NamedEnum E, class Screen, class Result>
    void BindEvent(E member, Result (Screen::*method)(), Press press = Press::Shrinks) {
        ClickEvent(GetObject(member), press).Subscribe(static_cast<Screen*>(this), method);
    }
    template <NamedEnum E>
    void BindEvent(E member, std::function<void()> action, Press press = Press::Shrinks) {
        ClickEvent(GetObject(member), press).Subscribe(this, std::move(action));
    }
    static Event<>& ClickEvent(Node& node, Press press);

    // Screens play this on their content each time they are shown.
    static void PopupOpenAnimation(Node& content);

private:
    enum class Kind { Object, Button, Text, Image, Toggle };

    struct Binding {
        const EnumTable* Members;
        std::vector<Node*> Nodes;
    };

    static bool IsOfKind(const Node& node, Kind kind);
    void Bind(const EnumTable& members, Kind kind);
    Node& Bound(const EnumTable& members, int index);

    std::vector<Binding> _objects;
    bool _init = false;
};
