// A sound row to and from the plain record the root's table holds.
#include "shell/sound/sound_record.h"

namespace shell {

rt::Value SoundRecord::toValue() const {
    return rt::Record{{"fileName", fileName}, {"soundID", soundID}, {"dir", dir}};
}

std::optional<SoundRecord> SoundRecord::fromValue(const rt::Value& value) {
    const rt::Value& file = value["fileName"];
    const rt::Value& id = value["soundID"];
    const rt::Value& dir = value["dir"];
    if (!file.isText() || !id.isText() || !dir.isText()) return std::nullopt;
    return SoundRecord{file.asText(), id.asText(), dir.asText()};
}

}  // namespace shell
