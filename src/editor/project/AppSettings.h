#pragma once

#include "host/render/Bitmap.h"

#include <array>
#include <optional>
#include <string>

namespace Vantrel {

/// The name and the icon that a build gives the application.
class IAppSettings {
public:
    virtual ~IAppSettings() = default;

    virtual const std::string& AppName() const = 0;
    virtual const std::optional<Host::Bitmap>& AppIcon() const = 0;
};

class AppSettings final : public IAppSettings {
public:
    AppSettings(std::string appName, std::optional<Host::Bitmap> appIcon)
        : _appName(std::move(appName)), _appIcon(std::move(appIcon)) {}

    const std::string& AppName() const override { return _appName; }
    const std::optional<Host::Bitmap>& AppIcon() const override { return _appIcon; }

    /// Only vets a new icon, and stores nothing. How a picture was compressed is unknown here, so all are refused.
    bool UpdateAppIcon(const std::optional<Host::Bitmap>& value, std::string& message) const {
        if (value) {
            message = "Texture compression must be None";
        }
        return !value;
    }

private:
    std::string _appName;
    std::optional<Host::Bitmap> _appIcon;
};

/// The settings of one locale.
class ILocalizationAppSettings {
public:
    virtual ~ILocalizationAppSettings() = default;

    virtual const std::string& Code() const = 0;
    virtual const IAppSettings& Settings() const = 0;
};

class LocalizationAppSettings final : public ILocalizationAppSettings {
public:
    static constexpr std::array SupportedCodes{"en-CA", "en-GB", "en-US", "es-MX", "fr-CA", "pt-BR", "ru", "vi"};

    LocalizationAppSettings(std::string code, AppSettings settings)
        : _code(std::move(code)), _settings(std::move(settings)) {}

    const std::string& Code() const override { return _code; }
    const IAppSettings& Settings() const override { return _settings; }

private:
    std::string _code;
    AppSettings _settings;
};

} // namespace Vantrel
