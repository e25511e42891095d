@Episode 5 number=4

- bg=boathouse music=HEARTH sound=Wave: Bram woke me before dawn by standing outside my door until I noticed. | 天还没亮，布拉姆就把我叫醒了。方法是站在我门外，直到我察觉为止。
bram: Big one. Off the point. Need hands. | 来了个大件。在岬角外。缺人手。
-: The boat was broad and spotless. She had two rowlocks and one oar. | 船很宽，擦得一尘不染。船上有两个桨架，一支桨。
me: Shall I fetch the other one? | 要我去拿另一支吗？
bram evade: No. Tie that on. | 不用。把那个系上。
-: I made the rope fast the way I do up my suitcase: twice round, through, and a bow for luck. | 我照着捆箱子的办法系好缆绳：绕两圈，穿过去，再打个蝴蝶结图吉利。
bram surprise ?: What's that? | 这是什么？
me: A knot. | 绳结。
bram wry: Thirty years at sea. Never seen it. | 出海三十年。没见过。
- fade bg=shore sound=Gull: He stood in the stern and sculled, one oar wagging like a tail. It looked about three times as hard as rowing. | 他站在船尾摇橹，一支桨像尾巴似的摆来摆去。看着比划桨费力三倍。
- sound=Chime: Off the point, shining like a sunrise and playing a low chord at every wave, floated a piano. | 岬角外漂着一架钢琴，亮得像日出，每过一道浪就奏出一个低沉的和弦。
me: Who loses a piano? | 谁会把钢琴弄丢啊？
bram: Somebody moving. In a hurry. | 搬家的人。走得急。
-: We got a line round a leg. Then the swell lifted it, and it came down on the boat's rail, where Bram's hand was. | 我们用绳子套住一条琴腿。这时一道涌浪把它托起，朝船舷砸下来，而布拉姆的手正扶在那儿。
- shake music=STORM vibrate=0.3 show=bram pain: He could have let go of the oar and moved. I saw him think of it. I saw his knuckles lock instead. | 他只要松开桨就能躲开。我看见他想到了，也看见他的指节反而攥得更死。
* bram+15 time=7: Jam the bailing bucket in the gap. | 把舀水桶塞进缝里。
  - sound=Crash: The bucket died bravely. The piano played something by way of apology and slid off. | 水桶英勇就义。钢琴弹了点什么表示歉意，滑开了。
  bram surprise: Quick. | 手真快。
* bram+10 time=7: Haul him back by the apron. | 拽着围裙把他拉开。
  - sound=Crash: It was like hauling a wardrobe, but he came an inch, oar and all. An inch was enough. | 感觉像在拽一个衣柜，不过他总算连人带桨挪了一寸。一寸就够了。
*: Shut my eyes. | 闭上眼睛。
  - red sound=Crash: There was a chord, and a grunt. When I looked, two of his fingers were turning the colour of plums. | 一声和弦，一声闷哼。我睁眼时，他的两根手指正在变成李子的颜色。
- music=HEARTH show=bram: We towed it home. My knot held all the way, to the surprise of all three of us. | 我们把钢琴拖了回去。我的绳结一路都没松，我们三个都很意外。
me: Why didn't you let go? | 你刚才为什么不松手？
bram closed: Did once. | 松过一次。
-: I waited, but that had been the whole story. | 我等着下文，可故事已经讲完了。
- fade bg=kitchen show=bram: Back in the kitchen he put the porridge on, and got out the chopping board. | 回到厨房，他煮上燕麦粥，又搬出了砧板。
-: He cut up eleven onions, one after another. There are no onions in porridge. | 他一个接一个地切了十一个洋葱。燕麦粥里是不放洋葱的。
* bram+15: Take a knife and start on the twelfth. | 拿起刀，切第十二个。
  -: We stood side by side with our eyes streaming. It's a useful vegetable. Nobody can tell anything. | 我们并肩站着，泪流满面。洋葱真是种有用的蔬菜，谁也看不出什么来。
  bram smile: Good talk. | 聊得不错。
* bram+5: Tell him he can talk to me. | 告诉他，有话可以跟我说。
  bram sad: Know that. Can't, is all. | 知道。就是说不出。
* bram+20 price=30: Fetch my good tea from the suitcase. | 把箱子里的好茶叶拿来。
  -: I had been saving it for when I got somewhere. He smelled the packet, and warmed the pot twice. | 这包茶我一直留着，想等安顿下来再喝。他闻了闻纸包，把茶壶烫了两遍。
  bram smile notes: First thing anyone's cooked for me. Counts as cooking. | 头一回有人给我做吃的。泡茶也算。
-: He reached up to the hooks and hung something on the sixth one, which had been empty. | 他抬起手，往一直空着的第六个挂钩上挂了样东西。
-: A blue mug. He had scratched [i]{0}[/i] into the glaze, very deep. | 一只蓝色的杯子。他在釉面上刻了[i]{0}[/i]，刻得很深。
me: I'm only here until March, you know. | 我只待到三月，你知道的。
bram 2 reward=2002: Mug doesn't know that. | 杯子不知道。
