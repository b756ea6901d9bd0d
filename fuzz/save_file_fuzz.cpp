// A save file from the disk, as it stands and with its header made good (so the payload reaches the
// JSON reader): what decodes encodes back to the same game, bit for bit on a second round; the store
// loads exactly a good file and moves aside exactly a bad one, untouched; and what the game takes
// from it saves and loads back the same.
#include <string>

#include "fuzz/fuzz_support.h"
#include "runtime/save/save_file.h"
#include "runtime/save/save_format.h"
#include "runtime/save/value_codec.h"
#include "shell/root_state/root_state.h"
#include "shell/save_load.h"

namespace {

constexpr const char* kStore = "HLV_1";

void roundTrip(const rt::DecodedSave& decoded) {
    rt::EncodedSave encoded = rt::encodeSave(kStore, decoded.generation, decoded.keys);
    fuzz::expect(encoded.ok(), "a decoded game does not encode: " + encoded.error);
    rt::DecodedSave again = rt::decodeSave(kStore, encoded.bytes);
    fuzz::expect(again.ok(), "an encoded game does not decode: " + again.error);
    fuzz::expect(again.generation == decoded.generation && again.keys == decoded.keys,
                 "a game changes on its way through the codec");
    fuzz::expect(rt::encodeSave(kStore, again.generation, again.keys).bytes == encoded.bytes,
                 "a second round through the codec writes other bytes");
}

void storeLoads(const std::string& bytes, const rt::DecodedSave& decoded) {
    rt::FakeFileSystem disk;
    disk.putFile("/save/HLV_1.save", bytes);
    rt::SaveFile file(disk, "/save", kStore, [] { return std::int64_t{1}; });
    std::optional<rt::Record> keys = file.load();
    if (decoded.ok()) {
        fuzz::expect(file.recovery() == rt::Recovery::Main && keys && *keys == decoded.keys,
                     "a good file does not load as it decodes");
        fuzz::expect(disk.paths() == std::vector<std::string>{"/save/HLV_1.save"}, "a good file was moved");
    } else {
        fuzz::expect(file.recovery() == rt::Recovery::Defaults && !keys, "a bad file loads");
        fuzz::expect(disk.contents("/save/HLV_1.corrupt-1-1") == bytes && !disk.contents("/save/HLV_1.save"),
                     "a bad file was not moved aside untouched");
    }
}

void gameLoadsAndSaves(const rt::Record& keys) {
    shell::RootState loaded;
    shell::SaveLoad::applyKeys(loaded, keys);
    const rt::Record saved = shell::SaveLoad::keysOf(loaded);
    fuzz::expect(rt::encodeSave(kStore, 1, saved).ok(), "what the game loaded cannot be saved");
    shell::RootState again;
    shell::SaveLoad::applyKeys(again, saved);
    fuzz::expect(shell::SaveLoad::keysOf(again) == saved, "a loaded game saves and loads back other values");
}

void one(const std::string& bytes) {
    rt::DecodedSave decoded = rt::decodeSave(kStore, bytes);
    if (decoded.ok()) {
        roundTrip(decoded);
        gameLoadsAndSaves(decoded.keys);
    }
    storeLoads(bytes, decoded);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(fuzz::bytes(data, size));
    one(bytes);
    // The same payload behind a good header and checksum.
    const std::string payload = bytes.size() > rt::kSaveHeaderBytes ? bytes.substr(rt::kSaveHeaderBytes) : bytes;
    one(rt::saveHeader(rt::kSaveFormatVersion, 7, payload) + payload);
    // The payload read as one value, as the codec reads any text.
    rt::DecodedValue value = rt::decodeValue(payload);
    if (value.ok()) {
        rt::EncodedValue text = rt::encodeValue(value.value);
        fuzz::expect(text.ok(), "a decoded value does not encode: " + text.error);
        rt::DecodedValue back = rt::decodeValue(text.text);
        fuzz::expect(back.ok() && back.value == value.value, "a value changes on its way through the codec");
    }
    return 0;
}
