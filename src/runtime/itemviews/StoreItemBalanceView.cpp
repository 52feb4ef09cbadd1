#include "runtime/itemviews/StoreItemBalanceView.h"

#include <fmt/core.h>

namespace Vantrel {
namespace {

/// `digits` is "0", "000", "0.0" and the like. Halves go away from zero.
std::string Rounded(float value, std::string_view digits) {
    const std::size_t point = digits.find('.');
    const std::size_t decimals = point == std::string_view::npos ? 0 : digits.size() - point - 1;
    const double scale = std::pow(10.0, static_cast<double>(decimals));
    const double rounded = std::round(value * scale) / scale;
    return fmt::format("{}{:0{}.{}f}", rounded < 0 ? "-" : "", std::abs(rounded), digits.size(), decimals);
}

std::string Formatted(std::string_view format, float value) {
    std::string text;
    for (std::size_t open = format.find('{'); open != std::string_view::npos; open = format.find('{')) {
        const std::size_t close = std::min(format.find('}', open), format.size() - 1);
        const std::string_view field = format.substr(open, close - open + 1);
        text += format.substr(0, open);
        if (field == "{0}") {
            text += fmt::format("{}", value);
        } else if (field.starts_with("{0:0") && field.ends_with('}') &&
                   field.find_first_not_of("0.", 3) == field.size() - 1) {
            text += Rounded(value, field.substr(3, field.size() - 4));
        } else {
            throw Host::ArgumentError(fmt::format("Cannot read the balance format {}", format), "format");
        }
        format.remove_prefix(open + field.size());
    }
    return text.append(format);
}

} // namespace

void StoreItemBalanceView::SetBalance(int balance, bool animating) {
    _balance = balance;
    _tween.Kill();
    const auto target = static_cast<float>(balance);
    if (animating && _animationDuration > 0) {
        _tween = Host::Tween(*this).Then(
            Host::CountBetween(_displayBalance, target, _animationDuration, [this](float value) { Show(value); }));
    } else {
        Show(target);
    }
}

void StoreItemBalanceView::SetFormat(std::string format) {
    _format = std::move(format);
    Show(_displayBalance);
}

ObserverHandle StoreItemBalanceView::Observe(IStoreItem& model) {
    return model.AddObserver(StoreItemObserver([this](int balance, int) {
        if (_isAutoSyncBalance) {
            SetBalance(balance, true);
        }
    }));
}

void StoreItemBalanceView::UpdateDisplay(IStoreItem& model) {
    _view.icon.SetSprite(Icon());
    if (_isAutoSyncBalance) {
        SetBalance(model.Balance(), false);
    }
}

void StoreItemBalanceView::Show(float value) {
    _displayBalance = value;
    const ConfigLegacy* legacy = LegacyConfig();
    const std::string& format = _format.empty() && legacy ? legacy->balanceFormat : _format;
    _view.balanceText.SetText(Formatted(format.empty() ? "{0:0}" : format, value));
}

} // namespace Vantrel
