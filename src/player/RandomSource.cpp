#include "player/RandomSource.h"

namespace kaede {

double RandomSource::next()
{
    // The top 53 bits make a double in [0, 1) the same way with every standard library.
    return static_cast<double>(m_engine() >> 11) * 0x1.0p-53;
}

} // namespace kaede
