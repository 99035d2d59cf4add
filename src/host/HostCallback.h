#pragma once

#include <string>

#include "engine/Handler.h"

// Where an answer of the host goes: called as (tag, text) on the main thread.
using HostCallback = engine::Handler<void(int tag, const std::string& text)>;

// The host's way back in; safe from any thread. Everything it carries is handed
// to the main thread and acted on during the next frame.
void hostCallback(int tag, const std::string& text, int action);

// The target that receives the answers of later callbacks; one at a time.
void setPendingHostCallback(const HostCallback& callback);

// Makes the director's scheduler deliver what the host sent, once per frame,
// from now on. Calling it again while delivery runs changes nothing.
void startHostCallbackDelivery();

// Acts on everything that arrived since the last call; main thread only.
void deliverHostCallbacks();

// Forgets the pending target and whatever waits for delivery.
void resetHostCallbacks();
