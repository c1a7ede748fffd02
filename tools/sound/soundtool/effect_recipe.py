"""Effect recipes: layers of synthesis or speech, mixed, then a finishing chain.

A recipe (assets/sound/effects/NAME.sfx makes NAME.mp3) holds lines of three kinds:

    synth ARGS...                 a layer: sox synthesises from nothing with this effect chain
                                  (everything after the `synth` keyword is sox's own syntax,
                                  ':' chains play one after another)
    say VOICE "TEXT" [EFFECTS...] a layer: the voice (voices.txt) says TEXT, then EFFECTS
    then EFFECTS...               effects run on the mix of all layers, in order

Layers start together; delay one with sox's `pad SECONDS` at the front of its chain.
"""

from dataclasses import dataclass
from pathlib import Path

from .audiotools import NULL_INPUT, WORK_FORMAT, ToolError, sox
from .recipe_text import recipe_lines
from .voices import Voice, speak


@dataclass(frozen=True)
class SynthLayer:
    effects: tuple[str, ...]  # starting with "synth"


@dataclass(frozen=True)
class SpeechLayer:
    voice: Voice
    text: str
    effects: tuple[str, ...]


@dataclass(frozen=True)
class EffectRecipe:
    layers: tuple[SynthLayer | SpeechLayer, ...]
    finish: tuple[str, ...]


def parse_effect(path: Path, voices: dict[str, Voice]) -> EffectRecipe:
    layers: list[SynthLayer | SpeechLayer] = []
    finish: list[str] = []
    for line in recipe_lines(path):
        keyword, *rest = line.words
        if keyword == "synth":
            layers.append(SynthLayer(tuple(line.words)))
        elif keyword == "say":
            if len(rest) < 2:
                raise line.fail('expected say VOICE "TEXT" [EFFECTS...]')
            if rest[0] not in voices:
                raise line.fail(f"no voice called {rest[0]} in voices.txt")
            layers.append(SpeechLayer(voices[rest[0]], rest[1], tuple(rest[2:])))
        elif keyword == "then":
            finish.extend(rest)
        else:
            raise line.fail(f"unknown keyword {keyword} (synth, say or then)")
    if not layers:
        raise ToolError(f"{path}: no synth or say layer")
    return EffectRecipe(tuple(layers), tuple(finish))


def render_effect(recipe: EffectRecipe, work: Path) -> Path:
    """Renders the recipe into work/mix.wav and returns that path."""
    layer_files = []
    for index, layer in enumerate(recipe.layers):
        wav = work / f"layer{index}.wav"
        if isinstance(layer, SynthLayer):
            sox(*NULL_INPUT, *WORK_FORMAT, str(wav), *layer.effects)
        else:
            speak(layer.voice, layer.text, wav, layer.effects)
        layer_files.append(str(wav))
    mix = work / "mix.wav"
    if len(layer_files) == 1:
        sox(layer_files[0], *WORK_FORMAT, str(mix), *recipe.finish)
    else:
        # Unit volume for every input: sox would otherwise divide each by the layer count.
        inputs = [arg for wav in layer_files for arg in ("-v", "1", wav)]
        sox("-m", *inputs, *WORK_FORMAT, str(mix), *recipe.finish)
    return mix
