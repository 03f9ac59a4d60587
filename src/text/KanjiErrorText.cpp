// The descriptions of the kanji numerals' errors, for every front end's messages.
#include "LumoNumberText.h"

namespace lumo {

const char* KanjiErrorText(KanjiError error) {
    switch (error) {
        case KanjiError::kTooLarge:
            return "kanji numerals are written for at most 20 integer digits";
        case KanjiError::kNotWholeAmount:
            return "the receipt style writes whole amounts of zero or more only";
        case KanjiError::kTooManyPlaces:
            return "kanji numerals are written for at most 4096 decimal places";
        case KanjiError::kNone:
            break;
    }
    return "";
}

}  // namespace lumo
