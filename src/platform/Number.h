// Numbers from texts and back, the same way everywhere and whatever the locale.
#pragma once

#include <QString>

namespace platform {

// Sign, digits, fraction and exponent, with white space around them ignored. A blank text is 0;
// anything else is NaN.
double readNumber(QStringView text);

// The shortest decimal text that reads back as the same number; "NaN" for NaN.
QString numberText(double number);

// Cuts the fraction off and wraps around into 32 bits; 0 for NaN and the infinities.
qint32 toInt32(double number);

} // namespace platform
