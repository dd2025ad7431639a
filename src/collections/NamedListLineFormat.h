#pragma once

#include <QString>
#include <QStringView>

namespace kaede {

// What a collection of named lists needs to know of the line one list takes in its file: where
// the name and the comment stand, how a list created empty is written, how a name and comment are
// replaced without touching the rest, and which texts a name or comment may hold.
struct NamedListLineFormat {
    struct Heading {
        QStringView name;
        QStringView comment;
        // The markers around the name and the comment are there, in their order.
        bool readable = false;
    };

    Heading (*headingOf)(QStringView line);
    QString (*emptyListLine)(const QString &name, const QString &comment);
    QString (*withNameAndComment)(QStringView line, const QString &name, const QString &comment);
    QString (*cleanText)(const QString &text);
};

} // namespace kaede
