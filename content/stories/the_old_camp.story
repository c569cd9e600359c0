# The captain shows the camp under the mist as it becomes the way forward; how the mist is lifted was told on landing
# in the pinewood, where its first mission already points into the mist. The mission may be claimed on any island, so
# this names no place.
TimeDelay dt=800
AVGConversation convid=294080
