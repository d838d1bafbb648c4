/*
 * Makes the police radio calls by speaking fixed sentences with the eSpeak NG library and dressing
 * them up as radio traffic. SpeakAll runs once, on the first RadioCall: the library hands blocks
 * of samples to Collect, and Resample brings each finished sentence to kRate. RadioCall then picks
 * the sentence by variant number and adds beep, hiss and squelch before narrowing the band.
 */
#include <espeak-ng/speak_lib.h>

#include <cmath>
#include <stdexcept>
#include <string_view>

#include "content/sound/synth/Recipe.h"

namespace Corvid::Content::Synth {
namespace {

struct Call {
    const char* voice;
    int wordsPerMinute;
    // Has to view a whole string literal: the synthesiser gets size() + 1 bytes, which takes in
    // the terminating zero.
    std::string_view words;
};

constexpr Call kCalls[] = {
    {"en-us+f3", 165, "Dispatch. Somebody is making trouble. Nearest patrol, take a look."},
    {"en-us+m3", 172, "Suspect is armed, and not stopping. Send me a car."},
    {"en-us+f3", 178, "All units, clear the streets. This one is dangerous."},
    {"en-us+m3", 182, "City wide alert! Rifles out. Bring everyone we have."},
    {"en-us+f3", 158, "We lost the suspect. All units, back to your coffee."},
};

int Collect(short* samples, int count, espeak_EVENT* events) {
    // The vector whose address was passed as the last argument of espeak_Synth.
    auto& speech = *static_cast<std::vector<short>*>(events->user_data);
    // The library signals the end of the speech with null samples. Returning 0 tells it to carry
    // on.
    if (samples) speech.insert(speech.end(), samples, samples + count);
    return 0;
}

Signal Resample(const std::vector<short>& speech, int rate) {
    Signal signal;
    const double step = static_cast<double>(rate) / kRate;
    // Stops while i + 1 is still a valid index, so fewer than two samples give an empty signal. If
    // rate is half of kRate, step is 0.5 and each second output sample lies midway between two
    // inputs.
    for (double place = 0.0; place + 1 < static_cast<double>(speech.size()); place += step) {
        const auto i = static_cast<std::size_t>(place);
        signal.samples.push_back(static_cast<float>(std::lerp(speech[i], speech[i + 1], place - std::floor(place))));
    }
    return signal;
}

/// The speech library keeps global state, so all calls are spoken in one go, always in the same order.
std::vector<Signal> SpeakAll() {
    // Synchronous output makes espeak_Synth return only when the sentence is done, so speech is
    // complete when it is resampled.
    const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (rate <= 0) throw std::runtime_error("the speech synthesiser does not start");
    espeak_SetSynthCallback(Collect);
    std::vector<Signal> spoken;
    for (const Call& call : kCalls) {
        if (espeak_SetVoiceByName(call.voice) != EE_OK) throw std::runtime_error("a voice is not installed");
        espeak_SetParameter(espeakRATE, call.wordsPerMinute, 0);
        std::vector<short> speech;
        espeak_Synth(call.words.data(), call.words.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &speech);
        spoken.push_back(Resample(speech, rate));
    }
    return spoken;
}

/// A beep, the voice over hiss, and the squelch as the key is let go.
Signal RadioCall(Take& take) {
    constexpr float kLeadIn = 0.18f;
    // Initialised once and then shared, which is why the next lines filter a copy. If SpeakAll
    // throws, the next call tries again.
    static const std::vector<Signal> spoken = SpeakAll();
    Signal call;
    call.Add(Signal(spoken.at(take.variant)).HighPass(420).Drive(3), 1.0f, kLeadIn);
    // Measured once the voice is in place, so it includes the lead-in. The hiss runs up to this
    // moment and the squelch starts at it.
    const float end = static_cast<float>(call.Size()) / kRate;
    call.Add(Tone(0.09f, 1450).Shape({0, 1, 1, 1, 1, 0}), 0.3f);
    call.Add(take.Noise(end), 0.05f);
    call.Add(take.Noise(0.16f).Shape({1, 1, 0.8f, 0}), 0.6f, end);
    return call.HighPass(350).LowPass(3000, 1.3f).LowPass(3400);
}

}  // namespace

Recipes RadioRecipes() {
    return {{Sound::PoliceRadio, -15, RadioCall}};
}

}  // namespace Corvid::Content::Synth
