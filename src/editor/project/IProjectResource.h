#pragma once

#include "host/render/Bitmap.h"

#include <string>

namespace Vantrel {

/// The name and the icon of an exported application. A locale is a code such as "pt-BR" or "ru".
class IProjectResource {
public:
    virtual ~IProjectResource() = default;

    virtual void SetAppName(const std::string& appName) = 0;
    virtual void SetAppName(const std::string& appName, const std::string& locale) = 0;
    virtual void SetAppIcon(const Host::Bitmap& appIcon) = 0;
    virtual void SetAppIcon(const Host::Bitmap& appIcon, const std::string& locale) = 0;
};

/// The base of a project that leaves its name and icon to a `Resource`.
template <class Resource>
class ProjectWithResource : public IProjectResource {
public:
    void SetAppName(const std::string& appName) override { _resource.SetAppName(appName); }
    void SetAppName(const std::string& appName, const std::string& locale) override {
        _resource.SetAppName(appName, locale);
    }
    void SetAppIcon(const Host::Bitmap& appIcon) override { _resource.SetAppIcon(appIcon); }
    void SetAppIcon(const Host::Bitmap& appIcon, const std::string& locale) override {
        _resource.SetAppIcon(appIcon, locale);
    }

protected:
    explicit ProjectWithResource(Resource resource) : _resource(std::move(resource)) {}

private:
    Resource _resource;
};

} // namespace Vantrel
