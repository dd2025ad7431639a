/*
 * Creates the program's default device, a GstMediaDevice owned by the caller.
 */
#include "player/MediaDevice.h"

#include "player/GstMediaDevice.h"

namespace kaede {

std::unique_ptr<MediaDevice> MediaDevice::createDefault()
{
    return std::make_unique<GstMediaDevice>();
}

} // namespace kaede
