/*
 * Hands text back unchanged in both directions, empty text included.
 */
#include "crypto/Crypto.h"

QString Crypto::encrypt(const QString& text) { return text; }

QString Crypto::decrypt(const QString& text) { return text; }
