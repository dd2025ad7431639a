/*
 * Maps the main window's geometry to and from a four-line file in the order top, left, height,
 * width.
 */
#include "settings/WindowGeometryFile.h"

#include "settings/LastRunFile.h"

namespace kaede {

int WindowGeometryFile::apply(const LineFile &file, Geometry *geometry)
{
    int *fields[] = {&geometry->top, &geometry->left, &geometry->height, &geometry->width};
    int applied = 0;
    for (int *field : fields) {
        if (!SettingsText::toWholeNumber(file.cell(applied), field))
            break;
        ++applied;
    }
    return applied;
}

LineFile WindowGeometryFile::toFile(const Geometry &geometry)
{
    LineFile file;
    file.setContent({QString::number(geometry.top), QString::number(geometry.left),
                     QString::number(geometry.height), QString::number(geometry.width)});
    return file;
}

} // namespace kaede
