#pragma once
#include <QString>

// The wrapper every posted value and every reply passes through. Both directions leave the text
// as it is: the service speaks plain text, and the wrapper keeps the one place where a change of
// that would go.
class Crypto {
public:
    static QString encrypt(const QString& text);
    static QString decrypt(const QString& text);
};
