#pragma once

#include <QString>

namespace kaede {

// Names and addresses of registered entries come from outside (page titles, file names, what a
// drop or a site delivered). Written into the generated pages they must stay text: a title such
// as "<script>" shows as itself, and a quote in a path cannot end the attribute that holds it.
// Escapes & < > " and ' so the result is safe both as element text and inside a quoted attribute.
QString htmlEscaped(const QString &text);

} // namespace kaede
