#pragma once

#include <cstdint>

// The calls the host application makes into the game, exported as C functions under the
// host platform's native-method naming (Java_<package>_<class>_<method>) for the host classes
// in HostClasses.h. The first two parameters are the host's environment and calling class, as
// that convention passes them; the desktop host and the script runner pass null. Each entry
// forwards to the handler the game installed in HostEntryHandlers.
extern "C" {

// Credit coins earned from the offer wall or a rewarded video; showPrompt asks for the
// received-coins message.
void Java_com_ruvuzedideza_pelorin_pelorin_addCoinsJNI(void* env, void* caller, int32_t amount,
                                                       bool showPrompt);
void Java_com_ruvuzedideza_pelorin_InterstitialAdManager_addCoinsJNI(void* env, void* caller,
                                                                     int32_t amount,
                                                                     bool showPrompt);

// Put the house-ad screen over the running screen.
void Java_com_ruvuzedideza_pelorin_InterstitialAdManager_showPrestitial(void* env, void* caller);

// Set the music and effects volume (0 silent, 1 full).
void Java_com_ruvuzedideza_pelorin_pelorin_setVolume(void* env, void* caller, int32_t level);
void Java_com_ruvuzedideza_pelorin_InterstitialAdManager_setVolume(void* env, void* caller,
                                                                   int32_t level);
}
