// operator<< for std::ostream.
#include "LumoNumberStream.h"

#include <string>

// Inserts GetString()'s text, so width pads the whole number and precision has no effect.
std::ostream& operator<<(std::ostream& stream, const CLumoNumber& number) {
    return stream << number.GetString();
}
