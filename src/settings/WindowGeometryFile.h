#pragma once

#include "settings/LineFile.h"

#include <QString>

namespace kaede {

// "一般.txt": top, left, height and width of the main window in twips.
class WindowGeometryFile {
public:
    static QString fileName() { return QStringLiteral("一般.txt"); }

    struct Geometry {
        int top = 465;
        int left = 705;
        int height = 8565;
        int width = 12750;
        bool operator==(const Geometry &) const = default;
    };

    // Applies the lines in order onto `geometry` and stops at the first value that is not a
    // number; returns the number of lines applied (0 to 4).
    static int apply(const LineFile &file, Geometry *geometry);
    static LineFile toFile(const Geometry &geometry);
};

} // namespace kaede
