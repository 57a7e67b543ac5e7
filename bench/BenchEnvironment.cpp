/*
 * Sends the store to a folder inside this run's scratch directory before the platform services and
 * fonts are set up, and publishes the live instance so that the static scratch() can find it.
 */
#include "BenchEnvironment.h"
#include "platform/qt/QtPlatform.h"
#include "settings/FontSettings.h"
#include <QDir>

namespace {
BenchEnvironment* g_environment = nullptr;
}

BenchEnvironment::BenchEnvironment() : m_scratch(QDir::tempPath() + QStringLiteral("/zuk-bench.XXXXXX"))
{
    qputenv("ZUK_STORE_DIR", m_scratch.filePath(QStringLiteral("store")).toLocal8Bit());
    QtPlatform::install(SCREEN);
    FontSettings::load();
    g_environment = this;
}

BenchEnvironment::~BenchEnvironment() { g_environment = nullptr; }

QString BenchEnvironment::scratch() { return g_environment ? g_environment->m_scratch.path() : QDir::tempPath(); }
