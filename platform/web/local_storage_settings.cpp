/*
 * Keeps integer settings in the browser's localStorage through two JavaScript functions that
 * report failure as 0 instead of throwing. A refused write lands in unsaved_, which a read
 * consults when storage yields no valid integer.
 */
#include <emscripten.h>

#include <string>

#include "platform/web/web_services.h"

namespace {

// 1 and the value when the item holds a decimal integer in the int range, else 0.
EM_JS(int, velmora_storage_read, (const char* key, int* value), {
  try {
    var text = window.localStorage.getItem(UTF8ToString(key));
    if (text === null || !/^[+-]?[0-9]{1,10}$/.test(text)) return 0;
    var number = Number(text);
    // Ten digits can still overflow an int: 9999999999 passes the pattern and stops here.
    if (number < -2147483648 || number > 2147483647) return 0;
    // HEAP32 counts in four-byte cells, so byte address 1024 is index 256.
    HEAP32[value >> 2] = number;
    return 1;
  } catch (e) {
    return 0;
  }
});

// 1 when the browser kept the value.
EM_JS(int, velmora_storage_write, (const char* key, int value), {
  try {
    window.localStorage.setItem(UTF8ToString(key), String(value));
    return 1;
  } catch (e) {
    return 0;
  }
});

std::string Key(std::string_view name) { return "velmora." + std::string(name); }

}  // namespace

namespace velmora::web {

int LocalStorageSettings::GetInt(std::string_view name, int defaultValue) {
  int value = 0;
  if (velmora_storage_read(Key(name).c_str(), &value)) return value;
  auto it = unsaved_.find(name);
  return it != unsaved_.end() ? it->second : defaultValue;
}

void LocalStorageSettings::SetInt(std::string_view name, int value) {
  // A successful write drops the memory copy, which could otherwise resurface, outdated, once the
  // item is removed.
  if (velmora_storage_write(Key(name).c_str(), value)) unsaved_.erase(std::string(name));
  else unsaved_[std::string(name)] = value;
}

}  // namespace velmora::web
