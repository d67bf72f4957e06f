// Whether sound can be heard here: the first GStreamer audio output, by rank as the web
// view's own choice takes them, that opens (a sound server that answers, a sound card).
#pragma once

#include "tockwell/native/CommandServices.h"

namespace tockwell {

class GstSoundOutput final : public SoundOutput {
public:
    std::expected<std::string, std::string> findOutput() override;
};

} // namespace tockwell
