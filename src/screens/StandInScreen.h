#pragma once
#include "platform/display/DisplayObject.h"

// A screen whose own behaviour is not built yet: it has its place in the stack, shows and hides,
// and answers the back key with its close id, so that the shell and the navigation work end to
// end. Each is replaced by the real screen of that name.
class StandInScreen : public DisplayObject {
    Q_OBJECT
public:
    explicit StandInScreen(const QString& name, const QString& closeId = {});

    void initialize();
    void initialize(bool) { initialize(); }
    void initialize(const QString& argument);
    void disposeTemporarily();
    void backClick();

    QString argument() const { return m_argument; }
    QString closeId() const { return m_closeId; }

protected:
    void addedToStage() override;
    QString m_closeId;
    QString m_argument;
};
