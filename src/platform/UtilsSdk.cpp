// Utils' calls into the host's SDK helper classes.
#include "ui/Utils.h"

#include "engine/core/Services.h"
#include "platform/HostSettings.h"

namespace td {

engine::HostObjectPtr Utils::SdkHelper(std::string_view className) {
    engine::Host* host = engine::services().host;
    if (!host) return nullptr;
    engine::HostClassPtr cls = host->findClass(HostSettings::Get().SdkPackagePrefix + "." + std::string(className));
    return cls ? cls->callObject("getInstance") : nullptr;
}

}  // namespace td
