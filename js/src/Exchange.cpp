// The exchange and the text buffers, and the exports that tell JavaScript where they are.
#include "Exchange.h"

#include <emscripten/emscripten.h>

#include <vector>

#include "LumoNumberVersion.h"

namespace lumo {
namespace js {

namespace {
std::vector<char>& InputBuffer() {
    static std::vector<char> buffer;
    return buffer;
}
}  // namespace

Exchange& TheExchange() {
    static Exchange exchange;
    return exchange;
}

std::string_view InputText(std::size_t length) {
    std::vector<char>& buffer = InputBuffer();
    return {buffer.data(), length <= buffer.size() ? length : buffer.size()};
}

std::string& Output() {
    static std::string output;
    return output;
}

}  // namespace js
}  // namespace lumo

extern "C" {

EMSCRIPTEN_KEEPALIVE void* lumo_js_exchange() {
    return &lumo::js::TheExchange();
}

// Room for `size` bytes of input; the address holds until the next call of this function.
EMSCRIPTEN_KEEPALIVE char* lumo_js_input(std::size_t size) {
    std::vector<char>& buffer = lumo::js::InputBuffer();
    if (buffer.size() < size) {
        buffer.resize(size);
    }
    return buffer.data();
}

EMSCRIPTEN_KEEPALIVE const char* lumo_js_output() {
    return lumo::js::Output().data();
}

// The library's version into the output; returns its length.
EMSCRIPTEN_KEEPALIVE std::size_t lumo_js_version() {
    lumo::js::Output() = LumoNumberVersion();
    return lumo::js::Output().size();
}

}  // extern "C"
