#include "support/TestPlatform.h"
#include "utils/ImageLoader.h"
#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QThread>
#include <QtDebug>

TestPlatform::TestPlatform() : m_previous(Platform::current())
{
    Platform platform;
    platform.http = &service;
    platform.store = &store;
    platform.protectedStore = &protectedStore;
    platform.clock = &clock;
    platform.device = &device;
    platform.dialogs = &dialogs;
    platform.analytics = &analytics;
    platform.push = &push;
    platform.share = &share;
    platform.rating = &rating;
    platform.urls = &urls;
    platform.lifecycle = &lifecycle;
    Platform::install(platform);
}

TestPlatform::~TestPlatform() { Platform::install(m_previous); }

bool TestPlatform::settle()
{
    constexpr int MAX_ROUNDS = 10000;
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    int quietRounds = 0;
    for (int round = 0; round < MAX_ROUNDS; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        bool worked = dispatcher && dispatcher->processEvents(QEventLoop::AllEvents);
        worked = clock.fireDue() || worked;
        // A picture on a decoding thread lands as a posted event once it is done.
        if (ImageLoader::decodesInFlight() > 0) {
            QThread::msleep(1);
            worked = true;
        }
        // A zero-delay Qt timer may only be seen as due on the next pass; two quiet passes in a
        // row mean nothing is left.
        quietRounds = worked ? 0 : quietRounds + 1;
        if (quietRounds >= 2)
            return true;
    }
    qWarning("settle: still busy after %d rounds", MAX_ROUNDS);
    return false;
}
