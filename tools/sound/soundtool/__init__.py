"""Makes the game's sounds from the plain-text recipes in assets/sound/."""
