/*
 * Holds one shared pointer, which is null at start and after reset.
 */
#include "settings/AppScene.h"

DisplayObject* AppScene::PICKER_LIST = nullptr;

void AppScene::reset() { PICKER_LIST = nullptr; }
