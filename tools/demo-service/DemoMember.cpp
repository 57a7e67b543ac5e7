/*
 * Turns a member's account state into text and back; each text written here reads back as the same
 * state.
 */
#include "DemoMember.h"

DemoMember::State DemoMember::stateFromText(const QString& text)
{
    if (text == QLatin1String("active"))
        return State::Active;
    if (text == QLatin1String("pending"))
        return State::Pending;
    // Empty, unknown or differently cased text ends here too.
    return State::NotSignedUp;
}

QString DemoMember::stateText(State state)
{
    switch (state) {
    case State::Active:
        return QStringLiteral("active");
    case State::Pending:
        return QStringLiteral("pending");
    case State::NotSignedUp:
        break;
    }
    return QStringLiteral("not-signed-up");
}
