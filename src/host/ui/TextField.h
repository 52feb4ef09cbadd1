#pragma once

#include "host/ui/Graphic.h"
#include "host/ui/PointerTarget.h"

namespace Host {

/// Takes what is typed, from when it appears until another field is pressed.
class TextField final : public PointerTarget {
public:
    /// The placeholder shows while the field is empty.
    TextField(Label& label, Node& placeholder) : _label(label), _placeholder(placeholder) {}

    const std::string& Text() const { return _text; }

private:
    void OnActivated() override;
    void OnFrame(float delta) override;
    void OnClick() override { OnActivated(); }

    Label& _label;
    Node& _placeholder;
    std::string _text;
};

} // namespace Host
