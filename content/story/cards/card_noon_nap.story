@Card 45011

- bg=boathouse music=HEARTH: I had a form that needed Suyin's signature by one o'clock. I tracked her to a hammock in the boathouse. | 有张表格一点钟前要素音签字。我一路找到船屋的吊床。
suyin sleepy zzz: Mm. Come in. Mind the heron. | 唔。进来吧。当心苍鹭。
-: There was no heron. Her eyes were shut. | 没有苍鹭。她的眼睛闭着。
me: Suyin, are you awake? | 素音，你醒着吗？
suyin closed: No. But I can see you from here. You're the one running along the platform with all those clocks. | 没有。不过我从这儿看得见你。你就是抱着一堆钟在月台上跑的那个。
suyin: You're in a lot of my dreams, and you never sit down. It's very tiring for the heron. | 你常在我梦里，可从来不坐下。苍鹭看着都累。
me: It's just that this has to catch the post. | 只是这个得赶上邮班。
suyin sleepy: The post is asleep too, under the sea wall. I passed him on the way. There's a second hammock. | 邮差也睡着呢，在海堤底下。我来的路上碰见他了。那儿还有一张吊床。
*: Five minutes, then. | 那就五分钟。
  -: I got in with my boots on, ready to leave. The hammock has no position for that. | 我穿着靴子躺了进去，随时准备走。可吊床没有这种姿势。
*: I never sleep in the daytime. | 我白天从来睡不着。
  suyin smile: No, don't. Just lie there and disapprove. | 那就别睡。躺在那儿表示反对就好。
- dark clear music=GLIMMER sound=Wave: Light off the water wobbled on the roof. The boat nudged its rope. I thought about the form, and then about the word "form". | 水光在屋顶上晃。小船轻轻扯着缆绳。我想着那张表格，后来只想着“表格”这两个字。
- memory: There was a station, with grass between the rails. I put down the clocks. Someone tall and grey moved along the bench for me. | 有一座车站，铁轨间长着草。我放下了那些钟。一位高高的、灰色的先生在长椅上给我挪了个位子。
- fade bg=boathouse: It was four o'clock. I had not slept like that since I was small enough to be carried up to bed. | 四点了。自打过了被人抱上床的年纪，我再没睡得这么沉过。
-: The form lay on my chest, signed. Beside the signature was a long, wet, three-toed footprint. | 表格躺在我胸口，已经签好了。签名旁边，有一个细长、潮湿的三趾脚印。
suyin smile: It needed a witness. He says you're much nicer sitting down. | 得有个见证人嘛。他说你坐下来的时候可爱多了。
