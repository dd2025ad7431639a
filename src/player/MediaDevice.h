#pragma once

#include <QString>

#include <memory>

namespace kaede {

// A media device driven by command texts, one command per call, such as
//   open "/music/a.mp3"      play "/music/a.mp3"      Status "/music/a.mp3" position
// The song's path in double quotes names the device, so a path is both the file to open and the
// name of the open device. Every call answers at once with a short reply text (empty for commands
// that have no answer and for commands that failed); playback itself runs in the background.
class MediaDevice {
public:
    virtual ~MediaDevice() = default;
    virtual QString send(const QString &command) = 0;

    // The device the program plays with; the one place that chooses it.
    static std::unique_ptr<MediaDevice> createDefault();
};

} // namespace kaede
