# Wren comes up from the beach and meets her grandfather. Her walk begins behind the movie, for those who skip it.
BlinkMove nname=main pin_id=300001 fd=4 &
CameraFocus pin_id=300001 time=1 &
CameraZoom cs=4.5 tm=0 &
LoadNpc nid=203002 nname=alder pin_id=300003 &
ScreenText tid=300002 tnext=2400
PlayVideo mn=arrival.mp4 &
CameraFollow nname=main &
TimeDelay dt=4200
NpcMove nname=main pin_id=300002 fd=4
CameraFollow &
EmotionAnim et=Effect_npc_surprise nname=alder dt=1200 &
NpcMove nname=alder pin_id=300004 fd=2
AVGConversation convid=301010
EmotionAnim et=Effect_npc_happy nname=main dt=1500 &
CameraZoom cs=6.2 tm=900 &
ObjFadeOut NpcName=alder ftime=900
