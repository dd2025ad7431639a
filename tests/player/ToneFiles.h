#pragma once

// Short test songs made on the spot: sine tones of a given pitch as WAV, and as MP3 through the
// LAME library when it is installed (it comes with GStreamer's good plugins). Also reads back the
// pitch of recorded sound by counting zero crossings.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QtEndian>

#include <cmath>
#include <dlfcn.h>
#include <numbers>
#include <vector>

namespace kaede::test {

constexpr int kToneRate = 44100;

inline std::vector<qint16> sineSamples(double hertz, double seconds, int rate = kToneRate,
                                       double amplitude = 0.5)
{
    const int count = static_cast<int>(seconds * rate);
    std::vector<qint16> samples(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        samples[static_cast<size_t>(i)] = static_cast<qint16>(
            amplitude * 32767 * std::sin(2 * std::numbers::pi * hertz * i / rate));
    return samples;
}

inline void appendLe32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

inline void appendLe16(QByteArray &out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

// 16-bit mono PCM in a RIFF/WAVE file.
inline QByteArray wavBytes(const std::vector<qint16> &samples, int rate = kToneRate)
{
    const quint32 dataSize = static_cast<quint32>(samples.size() * 2);
    QByteArray out("RIFF");
    appendLe32(out, 36 + dataSize);
    out.append("WAVEfmt ");
    appendLe32(out, 16);
    appendLe16(out, 1); // PCM
    appendLe16(out, 1); // mono
    appendLe32(out, static_cast<quint32>(rate));
    appendLe32(out, static_cast<quint32>(rate * 2));
    appendLe16(out, 2);
    appendLe16(out, 16);
    out.append("data");
    appendLe32(out, dataSize);
    for (qint16 sample : samples)
        appendLe16(out, static_cast<quint16>(sample));
    return out;
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline bool writeToneWav(const QString &path, double hertz, double seconds)
{
    return writeFile(path, wavBytes(sineSamples(hertz, seconds)));
}

// MP3 through libmp3lame, loaded at run time so that the tests build without its headers.
// Returns an empty array when the library is missing. Stereo puts the same tone on both sides.
inline QByteArray mp3Bytes(const std::vector<qint16> &samples, int rate = kToneRate, int kbps = 64,
                           bool stereo = false)
{
    void *lib = dlopen("libmp3lame.so.0", RTLD_NOW);
    if (!lib)
        return {};
    using Init = void *(*)();
    using SetInt = int (*)(void *, int);
    using Params = int (*)(void *);
    using Encode = int (*)(void *, const short *, const short *, int, unsigned char *, int);
    using Flush = int (*)(void *, unsigned char *, int);
    auto init = reinterpret_cast<Init>(dlsym(lib, "lame_init"));
    auto setRate = reinterpret_cast<SetInt>(dlsym(lib, "lame_set_in_samplerate"));
    auto setChannels = reinterpret_cast<SetInt>(dlsym(lib, "lame_set_num_channels"));
    auto setMode = reinterpret_cast<SetInt>(dlsym(lib, "lame_set_mode"));
    auto setBitrate = reinterpret_cast<SetInt>(dlsym(lib, "lame_set_brate"));
    auto setVbrTag = reinterpret_cast<SetInt>(dlsym(lib, "lame_set_bWriteVbrTag"));
    auto initParams = reinterpret_cast<Params>(dlsym(lib, "lame_init_params"));
    auto encode = reinterpret_cast<Encode>(dlsym(lib, "lame_encode_buffer"));
    auto flush = reinterpret_cast<Flush>(dlsym(lib, "lame_encode_flush"));
    auto close = reinterpret_cast<Params>(dlsym(lib, "lame_close"));
    using TagFrame = size_t (*)(void *, unsigned char *, size_t);
    auto tagFrame = reinterpret_cast<TagFrame>(dlsym(lib, "lame_get_lametag_frame"));
    if (!init || !setRate || !setChannels || !setMode || !setBitrate || !setVbrTag || !initParams ||
        !encode || !flush || !close || !tagFrame) {
        dlclose(lib);
        return {};
    }
    void *lame = init();
    setRate(lame, rate);
    setChannels(lame, stereo ? 2 : 1);
    setMode(lame, stereo ? 1 : 3); // joint stereo or mono
    setBitrate(lame, kbps);
    // The first frame carries the "Info" header with the frame count, so that players know the
    // length and can seek without reading the whole file.
    setVbrTag(lame, 1);
    QByteArray out;
    if (initParams(lame) >= 0) {
        const int count = static_cast<int>(samples.size());
        std::vector<unsigned char> buffer(static_cast<size_t>(count * 5 / 4 + 7200));
        const int size = static_cast<int>(buffer.size());
        int written = encode(lame, samples.data(), samples.data(), count, buffer.data(), size);
        if (written > 0)
            out.append(reinterpret_cast<const char *>(buffer.data()), written);
        written = flush(lame, buffer.data(), size);
        if (written > 0)
            out.append(reinterpret_cast<const char *>(buffer.data()), written);
        const size_t tagSize = tagFrame(lame, buffer.data(), buffer.size());
        if (tagSize > 0 && tagSize <= static_cast<size_t>(out.size()))
            out.replace(0, static_cast<qsizetype>(tagSize),
                        QByteArray(reinterpret_cast<const char *>(buffer.data()),
                                   static_cast<qsizetype>(tagSize)));
    }
    close(lame);
    dlclose(lib);
    return out;
}

inline bool writeToneMp3(const QString &path, double hertz, double seconds, int kbps = 64,
                         bool stereo = false)
{
    const QByteArray bytes = mp3Bytes(sineSamples(hertz, seconds), kToneRate, kbps, stereo);
    return !bytes.isEmpty() && writeFile(path, bytes);
}

// The pitch of each window of recorded 16-bit mono sound: 0 for silence, else the frequency from
// the zero crossings.
inline QList<double> pitchPerWindow(const QByteArray &pcm, int rate, double windowSeconds)
{
    QList<double> pitches;
    const auto *samples = reinterpret_cast<const qint16 *>(pcm.constData());
    const qsizetype count = pcm.size() / 2;
    const qsizetype window = static_cast<qsizetype>(rate * windowSeconds);
    for (qsizetype start = 0; start + window <= count; start += window) {
        int crossings = 0;
        int peak = 0;
        for (qsizetype i = start; i < start + window; ++i) {
            peak = std::max(peak, std::abs(int(samples[i])));
            if (i > start && (samples[i - 1] < 0) != (samples[i] < 0))
                ++crossings;
        }
        pitches.append(peak < 1000 ? 0.0 : crossings / 2.0 / windowSeconds);
    }
    return pitches;
}

// Runs of windows that heard the same one of `tones` (within 10 %), at least `minWindows` long,
// in the order they were heard; silence and unknown sounds are left out.
inline QList<double> heardTones(const QList<double> &pitches, const QList<double> &tones,
                                int minWindows)
{
    QList<double> heard;
    double runTone = 0;
    int runLength = 0;
    auto closeRun = [&] {
        if (runTone > 0 && runLength >= minWindows && (heard.isEmpty() || heard.last() != runTone))
            heard.append(runTone);
    };
    for (double pitch : pitches) {
        double tone = 0;
        for (double candidate : tones)
            if (pitch > 0 && std::abs(pitch - candidate) < candidate * 0.1)
                tone = candidate;
        if (tone == runTone) {
            ++runLength;
            continue;
        }
        closeRun();
        runTone = tone;
        runLength = 1;
    }
    closeRun();
    return heard;
}

} // namespace kaede::test
